#pragma once

#include "recordcheckpoints.h"
#include "wordbaseformat.h"

#include <QDateTime>

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;
class Random;

// The word base as the game reads it at every tour: one pass counts the usable
// records and marks where some of them start, then the drawn one is fetched from the
// nearest mark before it. A base that changed in between is counted again. Nothing of
// the base is kept between tours, and what a draw keeps does not grow with the base.
//
// A base may be looked for in several places: every tour takes the first of them
// where something exists, so a base put in place during a game is read next tour.
class WordBase
{
public:
    explicit WordBase(QString path);
    explicit WordBase(QStringList places);
    // A base held in memory (tests, the simulator); read by the same code as a file.
    static WordBase fromBytes(QByteArray bytes, QString name = QStringLiteral("base.dat"));

    struct Draw {
        std::optional<WordRecord> record;
        QString error; // for the player, in Russian, when there is no record
    };
    Draw draw(Random &rng);

    // Skipped records are reported once per base, one line each; stderr by default.
    void setProblemReporter(std::function<void(const QString &)> report);

    // Runs between the counting and the fetching pass of every draw, where a test
    // rewrites the base as an editor saving it during a game would.
    void setBetweenPasses(std::function<void()> hook);

    // Messages about an unusable base end by naming the checker command; the checker
    // itself turns that off.
    void setCheckerAdvice(bool advise);

private:
    struct Count {
        qint64 usable = 0;
        qint64 records = 0;
        Encoding encoding = Encoding::Windows1251;
        RecordCheckpoints checkpoints;
        // What the file looked like when counted, to notice a change before fetching.
        qint64 size = -1;
        QDateTime modified;
    };

    struct Fetch {
        std::optional<WordRecord> record;
        bool changed = false; // the base is not what was counted: count it again
    };

    std::unique_ptr<QIODevice> open(const QString &path, QString *error) const;
    bool countRecords(const QString &path, Count *count, QString *error);
    Fetch fetchRecord(const QString &path, qint64 number, const Count &count, QString *error) const;
    QString shownName(const QString &path) const;
    QString readError(const QString &path) const;
    QString withCheckerAdvice(const QString &message, const QString &shownPath) const;

    QStringList m_places;
    QByteArray m_bytes;
    bool m_inMemory = false;
    QSet<QString> m_problemsReported; // places whose skipped records were reported
    std::function<void(const QString &)> m_report;
    std::function<void()> m_betweenPasses;
    bool m_checkerAdvice = true;
};

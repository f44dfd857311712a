#pragma once

#include "wordbaseformat.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;
class Random;

// The word base as the game reads it at every tour: one pass over the file that
// keeps one usable record, each equally likely. Nothing of the base is kept between
// tours, and what a draw keeps does not grow with the base.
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

    // Messages about an unusable base end by naming the checker as a shell runs it
    // (see BaseLocator::checkerCommand); none when empty, as by default.
    void setCheckerCommand(QString command);

private:
    std::unique_ptr<QIODevice> open(const QString &path, QString *error) const;
    void reportSkipped(const QString &path, qint64 line, RecordProblem problem) const;
    QString shownName(const QString &path) const;
    QString readError(const QString &path) const;
    QString withCheckerAdvice(const QString &message, const QString &shownPath) const;

    QStringList m_places;
    QByteArray m_bytes;
    bool m_inMemory = false;
    QSet<QString> m_problemsReported; // places whose skipped records were reported
    std::function<void(const QString &)> m_report;
    QString m_checkerCommand;
};

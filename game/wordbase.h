#pragma once

#include "wordbaseformat.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;
class QRandomGenerator;

// The word base as the game reads it at every tour: one pass counts the usable
// records, a second pass fetches the drawn one. Nothing of the base is kept in
// memory between tours, so a base of any size costs the same memory.
class WordBase
{
public:
    explicit WordBase(QString path);
    // A base held in memory (tests, the simulator); read by the same code as a file.
    static WordBase fromBytes(QByteArray bytes, QString name = QStringLiteral("base.dat"));

    struct Draw {
        std::optional<WordRecord> record;
        QString error; // for the player, in Russian, when there is no record
    };
    Draw draw(QRandomGenerator &rng);

    // Skipped records are reported once per base, one line each; stderr by default.
    void setProblemReporter(std::function<void(const QString &)> report);

private:
    struct Count {
        qint64 usable = 0;
        qint64 records = 0;
        Encoding encoding = Encoding::Windows1251;
    };

    std::unique_ptr<QIODevice> open(QString *error) const;
    bool countRecords(Count *count, QString *error);
    std::optional<WordRecord> fetchRecord(qint64 number, Encoding encoding, QString *error) const;
    QString shownName() const;

    QString m_path;
    QByteArray m_bytes;
    bool m_inMemory = false;
    bool m_problemsReported = false;
    std::function<void(const QString &)> m_report;
};

#pragma once

#include "wordbaseformat.h"

#include <QList>
#include <QString>

// A whole word base read at once, records and skipped lines side by side: for the
// tests, the fuzzer and the base checker. The game itself streams the file
// (WordBase) and never holds it whole.
struct ParsedBase {
    struct Problem {
        qint64 line;
        RecordProblem problem;
        QString text = {}; // the record as written, decoded; cut short when too long
    };
    Encoding encoding = Encoding::Windows1251;
    QList<WordRecord> records;
    QList<qint64> recordLines; // the line of each of records
    QList<Problem> problems;
};

// What the game would accept and what it would skip, by the game's own rules.
ParsedBase parseWordBase(QByteArrayView bytes);

#pragma once

#include <QString>

class QTextStream;

// vertigrad-base check: the base as the game reads it, told to its author.
struct CheckRequest {
    QString path;
    QString utf8Copy;   // where to write a UTF-8 copy, when asked
    QString cp1251Copy; // where to write a Windows-1251 copy, when asked
};

// What the exit status says.
enum CheckStatus {
    BaseClean = 0,     // the game takes every record (remarks do not count)
    LinesSkipped = 1,  // the game would skip some lines
    BaseUnusable = 2,  // the game cannot play with the file at all, or the command is wrong
    CopyNotWritten = 3 // a copy asked for was not written
};

CheckStatus checkBase(const CheckRequest &request, QTextStream &out, QTextStream &err);

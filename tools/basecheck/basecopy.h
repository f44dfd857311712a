#pragma once

#include "wordbaseformat.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A base written out in another encoding, every line break and every character
// kept, so that the copy converted back gives the original bytes. A UTF-8 copy
// starts with a byte order mark: the game then never takes it for Windows-1251.
struct BaseCopy {
    struct Refusal {
        qint64 line;
        QString why;
    };
    QByteArray bytes;
    QList<Refusal> refusals; // characters the copy cannot hold; then it is not to be written
};

BaseCopy copyBase(QByteArrayView bytes, Encoding from, Encoding to);

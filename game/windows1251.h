#pragma once

#include <QChar>

#include <optional>

// The Windows-1251 code page, from the rules' own table: one byte is one character,
// the lower half is ASCII. 0x98 is unassigned; it maps to U+0098 and back, as Qt's
// own converter does.
namespace Windows1251 {
QChar toUnicode(uchar byte);
std::optional<char> fromUnicode(QChar c);
} // namespace Windows1251

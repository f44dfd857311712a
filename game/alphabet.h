#pragma once

#include <QChar>
#include <QStringView>

// The 32 letters of the panel: А..Я without Ё, numbered 1..32 in alphabet order.
namespace Alphabet {

constexpr int Size = 32;

struct Letter {
    char16_t capital; // the letter the button names and the board holds
};

const Letter &letter(int index);
inline QChar capital(int index) { return QChar(letter(index).capital); }

// Index 1..32 of a whole text that is exactly one panel capital, else 0.
int indexOf(QStringView text);
int indexOf(QChar c);

} // namespace Alphabet

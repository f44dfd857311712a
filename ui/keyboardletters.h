#pragma once

#include <QStringView>
#include <QtGlobal>

class QKeyEvent;

// Which panel letter a key names: the letter printed on its place on the standard
// Russian keyboard (ЙЦУКЕН), whatever layout the player has switched to, so Q names
// Й even while the desktop types Latin. Ё has no button and names nothing.
namespace KeyboardLetters {

// By the key's place: an xkb keycode (the evdev code + 8), what X11 and Wayland
// report as the native scan code. 1..32, or 0 for a key without a panel letter.
int fromKeycode(quint32 keycode);

// Where no place is known: the Russian letter the key types, or else the letter on
// the place where a QWERTY layout has the key's Latin character.
int fromKey(int key, QStringView text);

// True on the platforms whose native scan codes are xkb keycodes.
bool platformGivesKeycodes();

// The letter a key press names, 0 for none (a modifier other than Shift held too).
int fromEvent(const QKeyEvent &event, bool keycodes);

} // namespace KeyboardLetters

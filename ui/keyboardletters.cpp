/*
 * Maps a key press to a panel letter's index by way of a table of the letter places on the Russian
 * keyboard. Each place can be matched three ways: by its evdev code, by the Qt key a QWERTY layout
 * reports there, or by that key with Shift. fromEvent uses the keycode lookup when the platform
 * supplies xkb keycodes and a scan code arrived; otherwise it uses fromKey. Both lookups go
 * through find, which turns the matched place into the alphabet's index.
 */
#include "keyboardletters.h"

#include "alphabet.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <iterator>

namespace KeyboardLetters {
namespace {

constexpr quint32 XkbOffset = 8;

struct Place {
    char16_t letter;
    quint32 evdev;  // KEY_Q = 16 ...
    int key;        // what a QWERTY layout reports for it
    int shiftedKey; // ... and with Shift, where that differs
};

// The three letter rows of the Russian keyboard, left to right.
constexpr Place Places[] = {
    {u'Й', 16, Qt::Key_Q, Qt::Key_Q},
    {u'Ц', 17, Qt::Key_W, Qt::Key_W},
    {u'У', 18, Qt::Key_E, Qt::Key_E},
    {u'К', 19, Qt::Key_R, Qt::Key_R},
    {u'Е', 20, Qt::Key_T, Qt::Key_T},
    {u'Н', 21, Qt::Key_Y, Qt::Key_Y},
    {u'Г', 22, Qt::Key_U, Qt::Key_U},
    {u'Ш', 23, Qt::Key_I, Qt::Key_I},
    {u'Щ', 24, Qt::Key_O, Qt::Key_O},
    {u'З', 25, Qt::Key_P, Qt::Key_P},
    {u'Х', 26, Qt::Key_BracketLeft, Qt::Key_BraceLeft},
    {u'Ъ', 27, Qt::Key_BracketRight, Qt::Key_BraceRight},
    {u'Ф', 30, Qt::Key_A, Qt::Key_A},
    {u'Ы', 31, Qt::Key_S, Qt::Key_S},
    {u'В', 32, Qt::Key_D, Qt::Key_D},
    {u'А', 33, Qt::Key_F, Qt::Key_F},
    {u'П', 34, Qt::Key_G, Qt::Key_G},
    {u'Р', 35, Qt::Key_H, Qt::Key_H},
    {u'О', 36, Qt::Key_J, Qt::Key_J},
    {u'Л', 37, Qt::Key_K, Qt::Key_K},
    {u'Д', 38, Qt::Key_L, Qt::Key_L},
    {u'Ж', 39, Qt::Key_Semicolon, Qt::Key_Colon},
    {u'Э', 40, Qt::Key_Apostrophe, Qt::Key_QuoteDbl},
    {u'Я', 44, Qt::Key_Z, Qt::Key_Z},
    {u'Ч', 45, Qt::Key_X, Qt::Key_X},
    {u'С', 46, Qt::Key_C, Qt::Key_C},
    {u'М', 47, Qt::Key_V, Qt::Key_V},
    {u'И', 48, Qt::Key_B, Qt::Key_B},
    {u'Т', 49, Qt::Key_N, Qt::Key_N},
    {u'Ь', 50, Qt::Key_M, Qt::Key_M},
    {u'Б', 51, Qt::Key_Comma, Qt::Key_Less},
    {u'Ю', 52, Qt::Key_Period, Qt::Key_Greater},
};
static_assert(std::size(Places) == Alphabet::Size);

template <typename Match>
int find(Match &&match)
{
    for (const Place &place : Places) {
        if (match(place))
            return Alphabet::indexOf(QChar(place.letter));
    }
    // 0 where no place matches, which callers read as no letter.
    return 0;
}

bool isCyrillic(QChar c)
{
    return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF;
}

} // namespace

int fromKeycode(quint32 keycode)
{
    // For example, the Й place has evdev 16, so keycode 24 matches it.
    return find([keycode](const Place &p) { return p.evdev + XkbOffset == keycode; });
}

int fromKey(int key, QStringView text)
{
    // A Russian layout types the letter itself; any other Cyrillic character (Ё)
    // names nothing rather than what its place would have on QWERTY.
    if (text.size() == 1 && isCyrillic(text.front()))
        return Alphabet::indexOf(text.front().toUpper());
    // Shifted keys match too: Shift+[ reports Key_BraceLeft and still names Х.
    return find([key](const Place &p) { return p.key == key || p.shiftedKey == key; });
}

bool platformGivesKeycodes()
{
    const QString platform = QGuiApplication::platformName();
    // Qt names its X11 platform xcb, and its Wayland platforms carry names that begin with
    // wayland.
    return platform == u"xcb" || platform.startsWith(u"wayland");
}

int fromEvent(const QKeyEvent &event, bool keycodes)
{
    // Shift alone passes, so capital letters still name their letter.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    // A scan code of 0 means none was given, and then the key and its text decide.
    if (keycodes && event.nativeScanCode() != 0)
        return fromKeycode(event.nativeScanCode());
    return fromKey(event.key(), event.text());
}

} // namespace KeyboardLetters

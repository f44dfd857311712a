// Letters from the keyboard: a key names the letter on its place on the Russian
// keyboard whatever the layout, through the letter's own button, and only while the
// panel is open.
#include "alphabet.h"
#include "keyboardletters.h"
#include "testgame.h"
#include "windowgame.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Loads the game and shows the window, so key clicks reach a visible window; the letter panel
// (Frame1) stays hidden until openPanel.
struct Fixture : WindowGame {
    Fixture()
    {
        game.Form_Load();
        window.show();
    }
    // The letter panel as a points sector leaves it for the human.
    void openPanel()
    {
        GameStateAccess::offer(game, Moment::NameLetter);
    }
    // Looks the button up by the letter's alphabet index, the same index KeyboardLetters returns.
    QPushButton *button(QChar letter) const
    {
        return static_cast<QPushButton *>(window.control(Controls::letterButton(Alphabet::indexOf(letter))));
    }
};

// Latin QWERTY: the place of each of the 32 letters, its xkb keycode (evdev + 8),
// and the key Qt reports there.
struct Place {
    const char *key;
    quint32 keycode;
    Qt::Key qtKey;
    const char16_t *letter;
};
// All 32 letters, row by row; the keycodes run 24 to 35, 38 to 48 and 52 to 60, i.e. 12, 11 and 9
// keys.
constexpr Place Places[] = {
    {"Q", 24, Qt::Key_Q, u"Й"}, {"W", 25, Qt::Key_W, u"Ц"}, {"E", 26, Qt::Key_E, u"У"},
    {"R", 27, Qt::Key_R, u"К"}, {"T", 28, Qt::Key_T, u"Е"}, {"Y", 29, Qt::Key_Y, u"Н"},
    {"U", 30, Qt::Key_U, u"Г"}, {"I", 31, Qt::Key_I, u"Ш"}, {"O", 32, Qt::Key_O, u"Щ"},
    {"P", 33, Qt::Key_P, u"З"}, {"[", 34, Qt::Key_BracketLeft, u"Х"}, {"]", 35, Qt::Key_BracketRight, u"Ъ"},
    {"A", 38, Qt::Key_A, u"Ф"}, {"S", 39, Qt::Key_S, u"Ы"}, {"D", 40, Qt::Key_D, u"В"},
    {"F", 41, Qt::Key_F, u"А"}, {"G", 42, Qt::Key_G, u"П"}, {"H", 43, Qt::Key_H, u"Р"},
    {"J", 44, Qt::Key_J, u"О"}, {"K", 45, Qt::Key_K, u"Л"}, {"L", 46, Qt::Key_L, u"Д"},
    {";", 47, Qt::Key_Semicolon, u"Ж"}, {"'", 48, Qt::Key_Apostrophe, u"Э"},
    {"Z", 52, Qt::Key_Z, u"Я"}, {"X", 53, Qt::Key_X, u"Ч"}, {"C", 54, Qt::Key_C, u"С"},
    {"V", 55, Qt::Key_V, u"М"}, {"B", 56, Qt::Key_B, u"И"}, {"N", 57, Qt::Key_N, u"Т"},
    {"M", 58, Qt::Key_M, u"Ь"}, {",", 59, Qt::Key_Comma, u"Б"}, {".", 60, Qt::Key_Period, u"Ю"},
};

// The keycode goes in as the native scan code, with native virtual key and native modifiers 0;
// events built here go straight to KeyboardLetters::fromEvent and are never sent to a widget.
QKeyEvent keyPress(Qt::Key key, const QString &text, quint32 keycode, Qt::KeyboardModifiers modifiers = {})
{
    return QKeyEvent(QEvent::KeyPress, key, modifiers, keycode, 0, 0, text);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mapsEveryLetterByItsPlace_data();
    void mapsEveryLetterByItsPlace();
    void ignoresKeysWithoutALetter_data();
    void ignoresKeysWithoutALetter();
    void readsTheRussianLetterWhereNoPlaceIsKnown_data();
    void readsTheRussianLetterWhereNoPlaceIsKnown();
    void aKeyNamesTheLetterLikeAClick();
    void doesNothingWhileThePanelIsHidden();
    void doesNothingForANamedLetter();
    void leavesShortcutsAlone();
    void spaceStillPressesTheFocusedButton();
};

// One row per place, its Latin text lower-case as it is typed without Shift.
void TestKeyboard::mapsEveryLetterByItsPlace_data()
{
    QTest::addColumn<quint32>("keycode");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("latin");
    QTest::addColumn<QString>("letter");
    for (const Place &p : Places) {
        QTest::newRow(p.key) << p.keycode << int(p.qtKey) << QString::fromLatin1(p.key).toLower()
                             << QString::fromUtf16(p.letter);
    }
}

// The place decides, not what the layout types: the same keycode names the same
// letter whether it typed a Latin letter, a Cyrillic one or something else.
void TestKeyboard::mapsEveryLetterByItsPlace()
{
    QFETCH(quint32, keycode);
    QFETCH(int, qtKey);
    QFETCH(QString, latin);
    QFETCH(QString, letter);
    const int index = Alphabet::indexOf(letter);
    // A result of 0 means "no letter", so every letter of the table needs an index above 0.
    QVERIFY(index > 0);
    QCOMPARE(KeyboardLetters::fromKeycode(keycode), index);
    QCOMPARE(KeyboardLetters::fromEvent(keyPress(Qt::Key(qtKey), latin, keycode), true), index);
    // Key Q with text "q" but this row's keycode must still give this row's letter: the keycode
    // outweighs the key and text.
    QCOMPARE(KeyboardLetters::fromEvent(keyPress(Qt::Key_Q, "q", keycode), true), index);
    QCOMPARE(KeyboardLetters::fromEvent(keyPress(Qt::Key(qtKey), latin.toUpper(), keycode, Qt::ShiftModifier), true),
             index);
    // Without a keycode, a QWERTY layout's Latin key stands for its place.
    QCOMPARE(KeyboardLetters::fromEvent(keyPress(Qt::Key(qtKey), latin, 0), true), index);
    // With the keycode given, the result stays the same when the second argument is false.
    QCOMPARE(KeyboardLetters::fromEvent(keyPress(Qt::Key(qtKey), latin, keycode), false), index);
}

// Keys outside the table: the key left of 1, a digit, slash, backslash, space, Tab, Enter, Escape
// and F1, which types no text.
void TestKeyboard::ignoresKeysWithoutALetter_data()
{
    QTest::addColumn<quint32>("keycode");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("text");
    QTest::newRow("Ё, left of 1") << 49u << int(Qt::Key_QuoteLeft) << "`";
    QTest::newRow("1") << 10u << int(Qt::Key_1) << "1";
    QTest::newRow("backslash") << 51u << int(Qt::Key_Backslash) << "\\";
    QTest::newRow("slash") << 61u << int(Qt::Key_Slash) << "/";
    QTest::newRow("space") << 65u << int(Qt::Key_Space) << " ";
    QTest::newRow("Tab") << 23u << int(Qt::Key_Tab) << "\t";
    QTest::newRow("Enter") << 36u << int(Qt::Key_Return) << "\r";
    QTest::newRow("Escape") << 9u << int(Qt::Key_Escape) << "\x1b";
    QTest::newRow("F1") << 67u << int(Qt::Key_F1) << "";
}

void TestKeyboard::ignoresKeysWithoutALetter()
{
    QFETCH(quint32, keycode);
    QFETCH(int, qtKey);
    QFETCH(QString, text);
    // Each must give 0 by its keycode, by the whole event, and by the event with the keycode left
    // at 0.
    QCOMPARE(KeyboardLetters::fromKeycode(keycode), 0);
    QCOMPARE(KeyboardLetters::fromEvent(keyPress(Qt::Key(qtKey), text, keycode), true), 0);
    QCOMPARE(KeyboardLetters::fromEvent(keyPress(Qt::Key(qtKey), text, 0), true), 0);
}

// ё and Ё are expected to give 0, like every key without a letter.
void TestKeyboard::readsTheRussianLetterWhereNoPlaceIsKnown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("letter");
    QTest::newRow("й") << "й" << "Й";
    QTest::newRow("Й") << "Й" << "Й";
    QTest::newRow("ф") << "ф" << "Ф";
    QTest::newRow("ъ") << "ъ" << "Ъ";
    QTest::newRow("я") << "я" << "Я";
    QTest::newRow("ё") << "ё" << "";
    QTest::newRow("Ё") << "Ё" << "";
}

void TestKeyboard::readsTheRussianLetterWhereNoPlaceIsKnown()
{
    QFETCH(QString, text);
    QFETCH(QString, letter);
    // What a Russian layout reports: the letter as text, a key code of its own.
    const QKeyEvent event = keyPress(Qt::Key(text.front().toUpper().unicode()), text, 0);
    QCOMPARE(KeyboardLetters::fromEvent(event, true), letter.isEmpty() ? 0 : Alphabet::indexOf(letter));
}

// A key does everything a click on the letter's button does: the button is disabled, the letter is
// marked used and made current, the panel closes, the host speaks, and cells 5 and 8 open white
// while cell 6 stays black.
void TestKeyboard::aKeyNamesTheLetterLikeAClick()
{
    Fixture f;
    f.openPanel();
    QVERIFY(f.window.control(Control::Frame1)->isVisible());
    // QTest::keyClick sends no native scan code, so this press is read through the Latin-key
    // fallback.
    QTest::keyClick(&f.window, Qt::Key_R, Qt::NoModifier); // К on the Russian keyboard
    QVERIFY(!f.button(u'К')->isEnabled());
    QVERIFY(f.game.state().LetterUsed(Alphabet::indexOf(QChar(u'К'))));
    QVERIFY(f.window.control(Control::Frame1)->isHidden());
    QCOMPARE(f.game.state().CurrentLetter, "К");
    QCOMPARE(static_cast<QLabel *>(f.window.control(Control::OrvoWords))->text(), "Браво! Есть такая буква");
    for (int n : {5, 8})
        QCOMPARE(f.window.control(Controls::cell(n))->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(f.window.control(Controls::cell(6))->palette().color(QPalette::Window), QColor(Qt::black));
}

// With the panel hidden, the same key leaves the button, the used flag and the cell unchanged.
void TestKeyboard::doesNothingWhileThePanelIsHidden()
{
    Fixture f;
    QVERIFY(f.window.control(Control::Frame1)->isHidden());
    QTest::keyClick(&f.window, Qt::Key_R);
    QVERIFY(f.button(u'К')->isEnabled());
    QVERIFY(!f.game.state().LetterUsed(Alphabet::indexOf(QChar(u'К'))));
    QCOMPARE(f.window.control(Controls::cell(5))->palette().color(QPalette::Window), QColor(Qt::black));
}

void TestKeyboard::doesNothingForANamedLetter()
{
    Fixture f;
    f.openPanel();
    const int k = Alphabet::indexOf(QChar(u'К'));
    // Marks the letter used and disables its button, as naming it would; the key must then neither
    // close the panel nor open a cell.
    GameStateAccess::of(f.game).LetterUsed(k) = true;
    f.window.setEnabled(Controls::letterButton(k), false);
    QTest::keyClick(&f.window, Qt::Key_R);
    QVERIFY(f.window.control(Control::Frame1)->isVisible());
    QCOMPARE(f.window.control(Controls::cell(5))->palette().color(QPalette::Window), QColor(Qt::black));
}

void TestKeyboard::leavesShortcutsAlone()
{
    Fixture f;
    f.openPanel();
    // Ctrl, Alt and Meta combinations each belong to shortcuts, so none may name К or close the
    // panel.
    for (Qt::KeyboardModifier held : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier})
        QTest::keyClick(&f.window, Qt::Key_R, held);
    QVERIFY(f.button(u'К')->isEnabled());
    QVERIFY(f.window.control(Control::Frame1)->isVisible());
}

// Space on a focused letter button is that button's click, as before: one letter,
// not the letter of the space bar's place (it has none) and not twice.
void TestKeyboard::spaceStillPressesTheFocusedButton()
{
    Fixture f;
    f.openPanel();
    QPushButton *ya = f.button(u'Я');
    ya->setFocus();
    // The press goes to the focused button itself; Space has no place in the table, so only the
    // button's own click names Я.
    QTest::keyClick(ya, Qt::Key_Space);
    QVERIFY(!ya->isEnabled());
    QCOMPARE(f.game.state().CurrentLetter, "Я");
    QVERIFY(f.window.control(Control::Frame1)->isHidden());
}

// Widgets are shown, so a full QApplication is needed.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

// A game without a mouse: Return, Enter and Space press the focused button on any
// platform theme, and on the Plus sector the closed cells take the focus with Tab
// and open with a key.
#include "sectors.h"
#include "testgame.h"
#include "windowgame.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

struct Fixture : WindowGame {
    Fixture() { loadAndShow(); }
    // Where a key goes: the focused control, or the window when none has the focus.
    QWidget *keyTarget() const { return window.focusWidget() ? window.focusWidget() : &window; }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(keyTarget(), key, modifiers); }
    bool spinning() const { return game.timerOn(Control::BarRotate); }
};

int plusSector()
{
    for (int k = 1; k <= Sectors::Count; ++k) {
        if (Sectors::sector(k).kind == Sectors::Kind::Plus)
            return k;
    }
    return 0;
}

} // namespace

class TestKeyboardPlay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pressesTheFocusedButton_data();
    void pressesTheFocusedButton();
    void playsThePlusSectorWithoutAMouse();
};

void TestKeyboardPlay::pressesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("button"); // "enabled", "disabled" or "hidden"
    const struct {
        const char *name;
        Qt::Key key;
        bool keypad;
    } keys[] = {{"Return", Qt::Key_Return, false}, {"keypad Enter", Qt::Key_Enter, true}, {"Space", Qt::Key_Space, false}};
    for (const auto &k : keys) {
        for (const char *state : {"enabled", "disabled", "hidden"})
            QTest::addRow("%s, %s", k.name, state) << int(k.key) << k.keypad << QString::fromLatin1(state);
    }
}

void TestKeyboardPlay::pressesTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, button);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // The turn cycle stays out of it: it would hand the buttons over by itself.
    GameStateAccess::switchTimer(f.game, Control::Timer1, false);
    QWidget *spin = f.window.control(Control::Command1);
    GameStateAccess::offer(f.game, Moment::SpinOrSay);
    // Only the spin button is there to take the key, wherever the focus goes.
    f.window.setEnabled(Control::Command2, false);
    spin->setFocus();
    QVERIFY(spin->hasFocus());
    if (button == u"disabled")
        f.window.setEnabled(Control::Command1, false);
    if (button == u"hidden")
        f.window.setVisible(Control::Command1, false);
    QVERIFY(!f.spinning());
    f.press(Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(f.spinning(), button == u"enabled");
}

// The human's turn with the keyboard alone: Tab to "Вращать Барабан", Space, and the
// drum stops on the Plus sector; Tab then goes from closed cell to closed cell, the
// screen reader hears each by its number, and Return opens it as a click would.
// Outside that turn Tab passes the cells by. Real timers: the waits are generous.
void TestKeyboardPlay::playsThePlusSectorWithoutAMouse()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QWidget *spin = f.window.control(Control::Command1);
    QTRY_VERIFY_WITH_TIMEOUT(spin->isEnabled(), 30000);
    // Nothing has the focus yet: Tab finds the first button.
    f.press(Qt::Key_Tab);
    QCOMPARE(f.window.focusWidget(), spin);
    f.press(Qt::Key_Space);
    QVERIFY(f.spinning());
    GameStateAccess::of(f.game).SpinTarget = qint16(plusSector());
    QTRY_VERIFY_WITH_TIMEOUT(!f.spinning(), 60000);
    QVERIFY(f.game.state().PlusActive);

    // ....КОШКА.....: the closed cells are 5 to 9.
    auto cell = [&](int n) { return f.window.control(Controls::cell(n)); };
    f.press(Qt::Key_Tab);
    QCOMPARE(f.window.focusWidget(), cell(5));
    f.press(Qt::Key_Tab);
    QCOMPARE(f.window.focusWidget(), cell(6));
    QAccessibleInterface *focused = QAccessible::queryAccessibleInterface(cell(6));
    QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("Клетка 6: закрыта"));
    f.press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(f.window.focusWidget(), cell(5));

    f.press(Qt::Key_Return); // К: cells 5 and 8
    QVERIFY(!f.game.state().PlusActive);
    for (int n : {5, 8})
        QCOMPARE(cell(n)->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(cell(6)->palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(!cell(5)->hasFocus());

    // The turn goes on as after any good letter; the cells no longer take the focus.
    QTRY_VERIFY_WITH_TIMEOUT(spin->isEnabled(), 30000);
    for (int i = 0; i < 3; ++i) {
        f.press(Qt::Key_Tab);
        QVERIFY(f.window.focusWidget());
        QVERIFY2(!qobject_cast<QLabel *>(f.window.focusWidget()), qPrintable(f.window.focusWidget()->objectName()));
    }
}

QTEST_MAIN(TestKeyboardPlay)
#include "tst_keyboardplay.moc"

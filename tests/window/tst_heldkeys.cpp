// A key held down acts on nothing that came after it went down: its repeats close no
// message box, answer no word box and press no button the game enabled meanwhile,
// however the platform reports them. Pressed anew, the key works as ever.
#include "testgame.h"
#include "windowgame.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

namespace {

enum class Target { MessageBox, WordBox, Button };

// How a held key comes: X sends a release and a press at the same time for each
// repeat. Qt flags the pair as a repeat when it finds both in its queue, else passes
// them on as they are (Qt 6.4 on X11 always did so here: tests/desktop/held_key.py);
// a platform may also send presses alone.
enum class Repeats { Flagged, Unpaired, PressesOnly };

// One key of the keyboard. Its events go where the platform sends them: to the
// focused widget, else to the active window. Each has its time, as X gives it.
struct Keyboard {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    QWidget *fallback;
    ulong time = 1000;

    void send(QEvent::Type type, bool autoRepeat)
    {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow() ? QApplication::activeWindow() : fallback;
        QKeyEvent event(type, key, modifiers, text, autoRepeat);
        event.setTimestamp(time);
        QApplication::sendEvent(target, &event);
    }
    void press()
    {
        time += 150;
        send(QEvent::KeyPress, false);
    }
    void release()
    {
        time += 150;
        send(QEvent::KeyRelease, false);
    }
    // Half a second of the key held down.
    void hold(Repeats repeats)
    {
        time += 500;
        for (int i = 0; i < 10; ++i, time += 33) {
            if (repeats != Repeats::PressesOnly)
                send(QEvent::KeyRelease, repeats == Repeats::Flagged);
            send(QEvent::KeyPress, repeats == Repeats::Flagged);
        }
    }
};

// What happened to a box while the key was held, and after it was pressed anew.
struct BoxWatch {
    bool openWhileHeld = false;
    bool openAfterRelease = false;
    QString textWhileHeld;
    bool openAfterFreshPress = false;
    QString textAfterFreshPress;
    int result = -1;
};

// Plays the key on the box the next call opens: held, released, pressed anew. A box
// still open at the end is cancelled, so that a failure cannot hang the test.
void playOnNextBox(Keyboard &keyboard, Repeats repeats, BoxWatch &watch)
{
    QTimer::singleShot(0, [&keyboard, repeats, &watch] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowActive(box));
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == box);
        auto *input = qobject_cast<QInputDialog *>(box);
        const auto text = [input] { return input ? input->textValue() : QString(); };
        // A dialog's buttons may click a moment after the key (animateClick).
        const auto settle = [] { QTest::qWait(250); };

        keyboard.hold(repeats);
        settle();
        watch.openWhileHeld = box->isVisible();
        watch.textWhileHeld = text();
        keyboard.release();
        settle();
        watch.openAfterRelease = box->isVisible();
        keyboard.press();
        keyboard.release();
        settle();
        watch.openAfterFreshPress = box->isVisible();
        watch.textAfterFreshPress = text();
        watch.result = box->result();
        if (box->isVisible())
            box->reject();
    });
}

} // namespace

class TestHeldKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersNothingThatCameAfterIt_data();
    void answersNothingThatCameAfterIt();
};

void TestHeldKeys::answersNothingThatCameAfterIt_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Target>("target");
    QTest::addColumn<Repeats>("repeats");
    const struct {
        const char *name;
        Qt::Key key;
        bool keypad;
        const char *text;
    } keys[] = {
        {"Return", Qt::Key_Return, false, "\r"},
        {"keypad Enter", Qt::Key_Enter, true, "\r"},
        {"Space", Qt::Key_Space, false, " "},
        {"Escape", Qt::Key_Escape, false, "\x1b"},
    };
    const struct {
        const char *name;
        Target target;
    } targets[] = {{"message box", Target::MessageBox}, {"word box", Target::WordBox}, {"button enabled later", Target::Button}};
    const struct {
        const char *name;
        Repeats repeats;
    } forms[] = {{"flagged repeats", Repeats::Flagged}, {"unpaired repeats", Repeats::Unpaired}, {"presses only", Repeats::PressesOnly}};
    for (const auto &k : keys) {
        for (const auto &t : targets) {
            for (const auto &f : forms) {
                QTest::addRow("%s, %s, %s", k.name, t.name, f.name)
                    << int(k.key) << k.keypad << QString::fromLatin1(k.text) << t.target << f.repeats;
            }
        }
    }
}

void TestHeldKeys::answersNothingThatCameAfterIt()
{
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, text);
    QFETCH(Target, target);
    QFETCH(Repeats, repeats);
    WindowGame f;
    f.loadAndShow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // The turn cycle stays out of it: it would open boxes and hand over the buttons.
    GameStateAccess::switchTimer(f.game, Control::Timer1, false);
    Keyboard keyboard{Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier, text, &f.window};
    keyboard.press(); // before anything below came

    if (target == Target::Button) {
        QWidget *spin = f.window.control(Control::Command1);
        const auto spinning = [&] { return f.game.timerOn(Control::BarRotate); };
        GameStateAccess::offer(f.game, Moment::SpinOrSay);
        // Only the spin button is there to take the key, wherever the focus goes.
        f.window.setEnabled(Control::Command2, false);
        spin->setFocus();
        QVERIFY(spin->hasFocus());
        keyboard.hold(repeats);
        keyboard.release();
        QVERIFY(!spinning());
        keyboard.press();
        keyboard.release();
        // Escape hurries, and presses no button.
        QCOMPARE(spinning(), key != Qt::Key_Escape);
        return;
    }

    BoxWatch watch;
    playOnNextBox(keyboard, repeats, watch);
    if (target == Target::MessageBox)
        f.window.messageBox(QStringLiteral("Вы абсолютно правы!!!"));
    else
        f.window.inputBox(QStringLiteral("Ваше слово:"));
    QVERIFY(watch.openWhileHeld);
    QCOMPARE(watch.textWhileHeld, QString());
    QVERIFY(watch.openAfterRelease);
    if (target == Target::WordBox && key == Qt::Key_Space) {
        // Pressed anew, Space types into the word box.
        QVERIFY(watch.openAfterFreshPress);
        QCOMPARE(watch.textAfterFreshPress, QStringLiteral(" "));
        return;
    }
    QVERIFY(!watch.openAfterFreshPress);
    if (target == Target::WordBox)
        QCOMPARE(watch.result, key == Qt::Key_Escape ? QDialog::Rejected : QDialog::Accepted);
}

QTEST_MAIN(TestHeldKeys)
#include "tst_heldkeys.moc"

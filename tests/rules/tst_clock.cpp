// The game's clock: ticks due at the same moment come in one fixed order, and behind a
// box only the host's mouth runs, every other timer keeping exactly what it had left.
#include "gameclock.h"
#include "testgame.h"

#include <QTest>

namespace {

// A clock whose timers are each on or off, all due in the same 100 ms.
GameClock dueTogether(const QList<Control> &on)
{
    GameClock clock;
    for (Control timer : Controls::Timers) {
        clock.switchOn(timer, false);
        clock.setInterval(timer, 100);
        clock.switchOn(timer, on.contains(timer));
    }
    return clock;
}

// The order the due ticks come in, each ticked in turn.
QList<Control> ticksAt100(GameClock clock, bool boxOpen)
{
    QList<Control> order;
    clock.pass(100, boxOpen);
    while (const std::optional<GameClock::Next> next = clock.next(boxOpen)) {
        if (next->inMs != 0)
            break;
        order.append(next->timer);
        clock.ticked(next->timer);
    }
    return order;
}

} // namespace

Q_DECLARE_METATYPE(QList<Control>)

class TestClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tiesComeInOneOrder_data();
    void tiesComeInOneOrder();
    void aBoxHoldsTheTurnsTimers();
    void aGameHeldByBoxesIsTheSameGame();
};

void TestClock::tiesComeInOneOrder_data()
{
    QTest::addColumn<QList<Control>>("on");
    QTest::addColumn<bool>("boxOpen");
    QTest::addColumn<QList<Control>>("order");
    const Control t1 = Control::Timer1, drum = Control::BarRotate, talk = Control::OrvoTalk;
    QTest::newRow("all three") << QList{talk, drum, t1} << false << QList{t1, drum, talk};
    QTest::newRow("the turn cycle and the drum") << QList{drum, t1} << false << QList{t1, drum};
    QTest::newRow("the drum and the mouth") << QList{talk, drum} << false << QList{drum, talk};
    QTest::newRow("behind a box") << QList{talk, drum, t1} << true << QList{talk};
}

void TestClock::tiesComeInOneOrder()
{
    QFETCH(QList<Control>, on);
    QFETCH(bool, boxOpen);
    QFETCH(QList<Control>, order);
    QCOMPARE(ticksAt100(dueTogether(on), boxOpen), order);
}

void TestClock::aBoxHoldsTheTurnsTimers()
{
    GameClock clock;
    clock.switchOn(Control::OrvoTalk, true);
    clock.pass(700, false); // Timer1: 300 ms left; the mouth was due long ago
    clock.ticked(Control::OrvoTalk);
    clock.pass(30, false);
    clock.pass(60000, true); // a box open for a minute
    QCOMPARE(clock.next(true)->timer, Control::OrvoTalk);
    QCOMPARE(clock.next(true)->inMs, 0);
    clock.switchOn(Control::OrvoTalk, false);
    QCOMPARE(clock.next(false)->timer, Control::Timer1);
    QCOMPARE(clock.next(false)->inMs, 270);
}

// The game's own view: a box opened at the prompt and held for ten seconds delays
// the hand-over by exactly those ten seconds, while the host finishes his sentence.
void TestClock::aGameHeldByBoxesIsTheSameGame()
{
    TestGame t(QStringLiteral("ЖИВОТНОЕ КОШКА\r\n"));
    t.game.Form_Load();
    t.screen.advance(2000); // the prompt, its mouth moving
    QVERIFY(t.game.timerOn(Control::OrvoTalk));
    t.screen.boxSpan = [] { return qint64(10000); };
    t.game.Label1_DblClick();
    QVERIFY(!t.game.timerOn(Control::OrvoTalk));
    QCOMPARE(t.game.state().PromptTicks, 2);
    QCOMPARE(t.screen.ticksDuringBox(), 0);
    t.screen.advance(999);
    QVERIFY(!t.screen.isEnabled(Control::Command1));
    t.screen.advance(1);
    QVERIFY(t.screen.isEnabled(Control::Command1));
    QCOMPARE(t.screen.now(), 13000);
}

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"

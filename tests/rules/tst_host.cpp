// The host's mouth while he speaks.
#include "testgame.h"

#include <QTest>

class TestHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mouthMovesSixTimesAndEndsClosed();
    void newSentenceDoesNotRestartTheCount();
};

// Each 100 ms advance is one talk tick. The picture alternates between open and closed, starting
// open, so the sixth tick leaves the mouth closed. MouthOpen follows the picture on every tick.
void TestHost::mouthMovesSixTimesAndEndsClosed()
{
    TestGame t(QStringLiteral("ЖИВОТНОЕ КОШКА\r\n"));
    t.game.Form_Load();
    const Control open = Controls::picture(18);
    const Control closed = Controls::picture(19);
    const Control expected[] = {open, closed, open, closed, open, closed};
    for (int tick = 0; tick < 6; ++tick) {
        t.screen.advance(100);
        QCOMPARE(t.screen.picture(Control::Picture1), expected[tick]);
        QCOMPARE(t.game.state().MouthOpen, expected[tick] == open);
    }
    // After the sixth tick the timer is off and TalkTicks is back at 0. The extra second shows
    // that no seventh tick arrives, because the clock's count stays at 6.
    QVERIFY(!t.game.timerOn(Control::OrvoTalk));
    QCOMPARE(t.game.state().TalkTicks, 0);
    t.screen.advance(1000);
    QCOMPARE(t.game.clock().ticks(Control::OrvoTalk), 6);
}

void TestHost::newSentenceDoesNotRestartTheCount()
{
    TestGame t(QStringLiteral("ЖИВОТНОЕ КОШКА\r\n"));
    t.game.Form_Load();
    t.screen.advance(300);
    QCOMPARE(t.game.state().TalkTicks, 3);
    // К stands twice: the host says his sentence twice in one check.
    t.state().CurrentLetter = QStringLiteral("К");
    GameStateAccess::Ugadaika(t.game);
    QCOMPARE(t.screen.caption(Control::OrvoWords), QStringLiteral("Браво! Есть такая буква"));
    // Three more ticks make six in all, so the timer stops here. If the second sentence had reset
    // TalkTicks, it would still be running.
    t.screen.advance(300);
    QVERIFY(!t.game.timerOn(Control::OrvoTalk));
    QCOMPARE(t.game.clock().ticks(Control::OrvoTalk), 6);
    QCOMPARE(t.screen.picture(Control::Picture1), Controls::picture(19));
}

QTEST_GUILESS_MAIN(TestHost)
#include "tst_host.moc"

// The once-a-second cycle that prompts the player in turn and hands over the turn.
#include "testgame.h"

#include <QTest>

namespace {

// КОШКА holds О (letter 15) and not Я (letter 32), which give a sure hit and a sure miss.
const QString Cat = QStringLiteral("ЖИВОТНОЕ КОШКА\r\n");

} // namespace

class TestTurnCycle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void promptsThePlayerInTurn_data();
    void promptsThePlayerInTurn();
    void humanSpinningDuringTheCountKeepsButtonsOff();
    void missPassesTheTurnToTheNextPlayer();
    void passByPlayerThreeComesBackToTheHuman();
};

void TestTurnCycle::promptsThePlayerInTurn_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("human") << 1 << QStringLiteral("Первый игрок, вращайте барабан");
    QTest::newRow("second") << 2 << QStringLiteral("Второй игрок, вращайте барабан");
    QTest::newRow("third") << 3 << QStringLiteral("Третий игрок, вращайте барабан");
}

// The player is set after Form_Load but before the first tick, so the prompt names that player.
// Timer1's first tick only counts, the second shows the prompt and starts the drum for a computer
// player, and the third stops Timer1, resets PromptTicks and enables the buttons only for the
// human.
void TestTurnCycle::promptsThePlayerInTurn()
{
    QFETCH(int, player);
    QFETCH(QString, prompt);
    TestGame t(Cat);
    t.game.Form_Load();
    t.state().CurrentPlayer = qint16(player);
    const FakeScreen &s = t.screen;

    t.screen.advance(1000);
    QCOMPARE(s.caption(Control::OrvoWords), QStringLiteral("Добро пожаловать на Вертиград!"));
    QCOMPARE(t.game.state().PromptTicks, 1);
    t.screen.advance(1000);
    QCOMPARE(s.caption(Control::OrvoWords), prompt);
    QVERIFY(t.game.timerOn(Control::OrvoTalk));
    QCOMPARE(t.game.timerOn(Control::BarRotate), player != 1);
    t.screen.advance(1000);
    QVERIFY(!t.game.timerOn(Control::Timer1));
    QCOMPARE(t.game.state().PromptTicks, 0);
    QCOMPARE(s.isEnabled(Control::Command1), player == 1);
    QCOMPARE(s.isEnabled(Control::Command2), player == 1);
    // Nothing more until someone switches the cycle on again.
    t.screen.advance(1000);
    // The count stays at 3 through the fourth second.
    QCOMPARE(t.game.clock().ticks(Control::Timer1), 3);
}

// After a hit Timer1 counts toward a fresh prompt. A spin started half a second in must not be
// undone: the prompt still appears at the second tick while the drum turns, and the third tick
// stops Timer1 but leaves both buttons off.
void TestTurnCycle::humanSpinningDuringTheCountKeepsButtonsOff()
{
    TestGame t(Cat);
    t.startAndWaitForTurn();
    QVERIFY(t.humanSpinsTo(2));
    t.game.Letter_Click(15); // О: a hit; the buttons come back at once and Timer1 counts
    QVERIFY(t.screen.isEnabled(Control::Command1));
    QVERIFY(t.game.timerOn(Control::Timer1));
    t.screen.advance(500);
    t.game.Command1_Click();
    t.screen.advance(1500);
    QCOMPARE(t.screen.caption(Control::OrvoWords), QStringLiteral("Первый игрок, вращайте барабан"));
    QVERIFY(t.game.timerOn(Control::BarRotate));
    t.screen.advance(1000);
    QVERIFY(!t.game.timerOn(Control::Timer1));
    QVERIFY(!t.screen.isEnabled(Control::Command1));
    QVERIFY(!t.screen.isEnabled(Control::Command2));
}

// Я is not in КОШКА: the host says so and the turn moves to player 2 at once; two seconds later
// the second player is prompted and the drum turns without a click.
void TestTurnCycle::missPassesTheTurnToTheNextPlayer()
{
    TestGame t(Cat);
    t.startAndWaitForTurn();
    QVERIFY(t.humanSpinsTo(2));
    t.game.Letter_Click(32); // Я: a miss
    QCOMPARE(t.screen.caption(Control::OrvoWords), QStringLiteral("Нет такой буквы, переход хода"));
    QCOMPARE(t.game.state().CurrentPlayer, 2);
    t.screen.advance(2000);
    QCOMPARE(t.screen.caption(Control::OrvoWords), QStringLiteral("Второй игрок, вращайте барабан"));
    QVERIFY(t.game.timerOn(Control::BarRotate));
}

// After player 3's spin ends, the turn wraps round to player 1, whose buttons come on only one
// second after the prompt.
void TestTurnCycle::passByPlayerThreeComesBackToTheHuman()
{
    TestGame t(Cat);
    t.startWithPlayer(3);
    QVERIFY(t.finishSpinOn(15));
    QCOMPARE(t.game.state().CurrentPlayer, 1);
    QVERIFY(t.screen.advanceUntil([&] {
        return t.screen.caption(Control::OrvoWords) == QStringLiteral("Первый игрок, вращайте барабан");
    }, 2000));
    QVERIFY(!t.screen.isEnabled(Control::Command1));
    t.screen.advance(1000);
    QVERIFY(t.screen.isEnabled(Control::Command1));
    QVERIFY(t.screen.isEnabled(Control::Command2));
}

QTEST_GUILESS_MAIN(TestTurnCycle)
#include "tst_turncycle.moc"

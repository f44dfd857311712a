// The human's choice on the prize sector.
#include "testgame.h"

#include <QTest>

namespace {

const QString Cat = QStringLiteral("ЖИВОТНОЕ КОШКА\r\n");

} // namespace

class TestPrize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takingThePrizeEndsTheGame();
    void playingOnGivesTwentyFivePerCell_data();
    void playingOnGivesTwentyFivePerCell();
};

void TestPrize::takingThePrizeEndsTheGame()
{
    TestGame t(Cat);
    t.startAndWaitForTurn();
    // Sector 1 is the prize sector. It shows Command3 for taking the prize.
    QVERIFY(t.humanSpinsTo(1));
    QVERIFY(t.screen.isVisible(Control::Command3));
    t.game.Command3_Click();
    QCOMPARE(t.screen.messages, QStringList{QStringLiteral(
        "Пибири-бири-пим-пипим. Вы получаете сломанный картридж для Денди! Спасибо за игру! Приходите еще!")});
    // Taking the prize ends the game with a single box, then the window closes with exit status 0.
    QVERIFY(t.screen.closed());
    QCOMPARE(t.screen.exitStatus(), 0);
    const quint64 hash = t.screen.traceHash();
    // Even a minute later, Command4 and a letter click leave the trace unchanged.
    t.screen.advance(60000);
    t.game.Command4_Click();
    t.game.Letter_Click(11);
    QCOMPARE(t.screen.traceHash(), hash);
}

void TestPrize::playingOnGivesTwentyFivePerCell_data()
{
    QTest::addColumn<int>("letter");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("nextPlayer");
    // К (11) stands twice in КОШКА: 2 × 25 = 50, and the turn stays with player 1.
    QTest::newRow("two cells") << 11 << 50 << 1;
    // Я (32) misses, so Score1 stays 0 and the turn passes to player 2.
    QTest::newRow("a miss") << 32 << 0 << 2;
}

void TestPrize::playingOnGivesTwentyFivePerCell()
{
    QFETCH(int, letter);
    QFETCH(int, score);
    QFETCH(int, nextPlayer);
    TestGame t(Cat);
    t.startAndWaitForTurn();
    QVERIFY(t.humanSpinsTo(1));
    // Playing on hides both prize buttons, shows the letter panel and sets SectorPoints to 25.
    t.game.Command4_Click();
    QVERIFY(!t.screen.isVisible(Control::Command3));
    QVERIFY(!t.screen.isVisible(Control::Command4));
    QVERIFY(t.screen.isVisible(Control::Frame1));
    QCOMPARE(t.screen.caption(Control::OrvoWords), QStringLiteral("Тогда у вас 25 очков! Буква?"));
    QCOMPARE(t.game.state().SectorPoints, 25);
    t.game.Letter_Click(letter);
    QCOMPARE(t.game.state().Score1, score);
    QCOMPARE(t.game.state().CurrentPlayer, nextPlayer);
    QVERIFY(!t.screen.isVisible(Control::Command3));
    // Neither a hit nor a miss here opens a box.
    QVERIFY(t.screen.messages.isEmpty());
}

QTEST_GUILESS_MAIN(TestPrize)
#include "tst_prize.moc"

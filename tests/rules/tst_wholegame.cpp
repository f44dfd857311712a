// Whole games from start-up to the end, played at random through the screen alone.
#include "endings.h"
#include "fakestudio.h"
#include "randomplayer.h"
#include "shippedbase.h"

#include <QSet>
#include <QTest>

class TestWholeGame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gamesEndWithAMessageThatFitsTheScores();
};

// Three hundred seeds each play one game on the shipped base, the seed given to both the studio
// and the random player. Every game must end with exit status 0, an ending that fits the final
// scores and no timer tick while a message box is open, and together they must reach every ending
// in PlayedEndings.
void TestWholeGame::gamesEndWithAMessageThatFitsTheScores()
{
    const QByteArray base = shippedBaseBytes();
    QVERIFY(!base.isEmpty());
    QSet<Ending> seen;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        FakeStudio studio(WordBase::fromBytes(base), seed);
        RandomPlayer player(studio.screen, studio.game, seed);
        studio.game.Form_Load();
        QVERIFY2(player.playToEnd(20000), qPrintable(QStringLiteral("seed %1 did not end").arg(seed)));
        QVERIFY2(player.fault().isEmpty(), qPrintable(player.fault()));
        const QString wrong = checkEnding(studio.screen, studio.game.state());
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(wrong)));
        QCOMPARE(studio.screen.exitStatus(), 0);
        QCOMPARE(studio.screen.ticksDuringBox(), 0);
        seen.insert(studio.game.ending());
    }
    QCOMPARE(seen.size(), qsizetype(PlayedEndings.size()));
}

QTEST_GUILESS_MAIN(TestWholeGame)
#include "tst_wholegame.moc"

// Whole games from start-up to the end, played at random through the screen alone.
#include "endings.h"
#include "randomplayer.h"
#include "testgame.h"

#include <QFile>
#include <QSet>
#include <QTest>

class TestWholeGame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gamesEndWithAMessageThatFitsTheScores();
};

void TestWholeGame::gamesEndWithAMessageThatFitsTheScores()
{
    QFile file(QStringLiteral("Gamedata/base.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray base = file.readAll();
    QSet<Ending> seen;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        FakeScreen screen;
        WordBase words = WordBase::fromBytes(base);
        Game game(screen, words, seed);
        screen.attach(&game);
        RandomPlayer player(screen, game, seed);
        game.Form_Load();
        QVERIFY2(player.playToEnd(20000), qPrintable(QStringLiteral("seed %1 did not end").arg(seed)));
        const QString wrong = checkEnding(screen.messages, game.state());
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(wrong)));
        QCOMPARE(screen.exitStatus(), 0);
        QCOMPARE(screen.ticksDuringBox(), 0);
        seen.insert(*endingOf(screen.messages.last()));
    }
    QCOMPARE(seen.size(), EndingCount);
}

QTEST_GUILESS_MAIN(TestWholeGame)
#include "tst_wholegame.moc"

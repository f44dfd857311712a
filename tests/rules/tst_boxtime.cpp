// Boxes take the player's time, not the game's: however long and however often a box
// is open (the double-click's box during a spin included), the game goes on as it
// would have with every box answered at once.
#include "endings.h"
#include "shippedbase.h"
#include "steadyplayer.h"
#include "testgame.h"
#include "texts.h"

#include <QTest>

namespace {

const QString Caravan = QStringLiteral("ТРАНСПОРТ КАРАВАН\r\nЖИВОТНОЕ КОШКА\r\nПТИЦА СОВА\r\n");
constexpr qint64 LongestBoxMs = 5000;

// What the game did, in order, leaving out the host's mouth, which runs on behind a
// box by design, and the double-click's own boxes, which the instant game has not had
// at the same moments.
QStringList eventsOf(const QStringList &trace)
{
    const QString mouth = QStringLiteral("picture Picture1 ");
    const QString egg = QStringLiteral("message Form1 ") + Texts::text(Texts::EasterEgg);
    QStringList events;
    for (const QString &line : trace) {
        if (!line.startsWith(mouth) && line != egg)
            events.append(line);
    }
    return events;
}

struct Played {
    QStringList events;
    Ending ending;
    int ticksDuringBox;
};

Played played(FakeStudio &studio)
{
    return {eventsOf(studio.screen.trace), studio.game.ending(), studio.screen.ticksDuringBox()};
}

// The game from start-up, its first spin (the human's, or the second player's)
// stopping on this sector, then played on.
Played playFromSector(int sector, bool computerSpins, quint32 seed, qint64 longestBoxMs)
{
    TestGame t(Caravan, seed);
    SteadyPlayer player(t, seed, {.longestBoxMs = longestBoxMs});
    if (computerSpins) {
        t.startWithPlayer(2);
    } else {
        t.startAndWaitForTurn();
        t.game.Command1_Click();
    }
    t.state().SpinTarget = qint16(sector);
    player.play(60);
    return played(t);
}

} // namespace

class TestBoxTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everySectorPlaysAlike_data();
    void everySectorPlaysAlike();
    void wholeGamesPlayAlike();
};

void TestBoxTime::everySectorPlaysAlike_data()
{
    QTest::addColumn<int>("sector");
    QTest::addColumn<bool>("computerSpins");
    // Prize, points, pass, Plus, bankrupt, double, quadruple.
    for (int sector : {1, 3, 5, 7, 9, 11, 13}) {
        QTest::addRow("sector %d, the human", sector) << sector << false;
        QTest::addRow("sector %d, a computer player", sector) << sector << true;
    }
}

void TestBoxTime::everySectorPlaysAlike()
{
    QFETCH(int, sector);
    QFETCH(bool, computerSpins);
    for (quint32 seed = 1; seed <= 20; ++seed) {
        const Played instant = playFromSector(sector, computerSpins, seed, 0);
        const Played held = playFromSector(sector, computerSpins, seed, LongestBoxMs);
        QCOMPARE(held.events, instant.events);
        QCOMPARE(int(held.ending), int(instant.ending));
        QCOMPARE(held.ticksDuringBox, 0);
    }
}

void TestBoxTime::wholeGamesPlayAlike()
{
    const QByteArray base = shippedBaseBytes();
    QSet<Ending> endings;
    for (quint32 seed = 1; seed <= 100; ++seed) {
        Played games[2];
        for (qint64 longest : {qint64(0), LongestBoxMs}) {
            FakeStudio studio(WordBase::fromBytes(base), seed);
            SteadyPlayer player(studio, seed, {.longestBoxMs = longest});
            studio.game.Form_Load();
            player.play(100000);
            QVERIFY(studio.game.ended());
            QCOMPARE(checkEnding(studio.screen, studio.game.state()), QString());
            games[longest != 0] = played(studio);
        }
        QCOMPARE(games[1].events, games[0].events);
        QCOMPARE(int(games[1].ending), int(games[0].ending));
        QCOMPARE(games[1].ticksDuringBox, 0);
        endings.insert(games[0].ending);
    }
    QVERIFY(endings.size() >= 5);
}

QTEST_GUILESS_MAIN(TestBoxTime)
#include "tst_boxtime.moc"

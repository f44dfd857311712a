// Hurrying: every tick up to the human's next move comes at once, so a hurried game
// is the game it would have been, only sooner.
#include "endings.h"
#include "shippedbase.h"
#include "steadyplayer.h"
#include "testgame.h"

#include <QTest>

namespace {

const QString Caravan = QStringLiteral("ТРАНСПОРТ КАРАВАН\r\nЖИВОТНОЕ КОШКА\r\nПТИЦА СОВА\r\n");

struct Played {
    QStringList trace;
    Ending ending;
    qint64 clock;
};

// The game from start-up, its first spin (the human's, or the second player's)
// stopping on this sector, then played on.
Played playFromSector(int sector, bool computerSpins, quint32 seed, bool hurries)
{
    TestGame t(Caravan, seed);
    SteadyPlayer player(t, seed, {.hurries = hurries});
    if (computerSpins) {
        t.startWithPlayer(2);
    } else {
        t.startAndWaitForTurn();
        t.game.Command1_Click();
    }
    t.state().SpinTarget = qint16(sector);
    player.play(60);
    return {t.screen.trace, t.game.ending(), t.screen.now()};
}

} // namespace

class TestHurry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everySectorPlaysAlike_data();
    void everySectorPlaysAlike();
    void wholeGamesPlayAlike();
    void aComputerTurnTakesNoTimeUpToItsBox();
    void theHumansMomentsAreNotHurried();
};

void TestHurry::everySectorPlaysAlike_data()
{
    QTest::addColumn<int>("sector");
    QTest::addColumn<bool>("computerSpins");
    // Prize, points, pass, Plus, bankrupt, double, quadruple.
    for (int sector : {1, 3, 5, 7, 9, 11, 13}) {
        QTest::addRow("sector %d, the human", sector) << sector << false;
        QTest::addRow("sector %d, a computer player", sector) << sector << true;
    }
}

void TestHurry::everySectorPlaysAlike()
{
    QFETCH(int, sector);
    QFETCH(bool, computerSpins);
    int sooner = 0;
    for (quint32 seed = 1; seed <= 20; ++seed) {
        const Played plain = playFromSector(sector, computerSpins, seed, false);
        const Played hurried = playFromSector(sector, computerSpins, seed, true);
        QCOMPARE(hurried.trace, plain.trace);
        QCOMPARE(int(hurried.ending), int(plain.ending));
        QVERIFY(hurried.clock <= plain.clock);
        sooner += hurried.clock < plain.clock;
    }
    QVERIFY(sooner > 0);
}

void TestHurry::wholeGamesPlayAlike()
{
    const QByteArray base = shippedBaseBytes();
    QSet<Ending> endings;
    for (quint32 seed = 1; seed <= 150; ++seed) {
        QStringList traces[2];
        Ending ending[2];
        for (bool hurries : {false, true}) {
            FakeStudio studio(WordBase::fromBytes(base), seed);
            SteadyPlayer player(studio, seed, {.hurries = hurries});
            studio.game.Form_Load();
            player.play(100000);
            QVERIFY(studio.game.ended());
            QCOMPARE(checkEnding(studio.screen, studio.game.state()), QString());
            QCOMPARE(studio.screen.ticksDuringBox(), 0);
            traces[hurries] = studio.screen.trace;
            ending[hurries] = studio.game.ending();
        }
        QCOMPARE(traces[1], traces[0]);
        QCOMPARE(int(ending[1]), int(ending[0]));
        endings.insert(ending[0]);
    }
    QVERIFY(endings.size() >= 5);
}

// Hurried at the prompt, the second player's spin, its sector and its letter's box
// all come at once; the clock stands still.
void TestHurry::aComputerTurnTakesNoTimeUpToItsBox()
{
    TestGame t(Caravan);
    t.startWithPlayer(2);
    t.state().SpinTarget = 2; // 15 points
    const qint64 prompted = t.screen.now();
    qint64 boxAt = -1;
    QString hostAtBox;
    t.screen.onMessage = [&](const QString &) {
        boxAt = t.screen.now();
        hostAtBox = t.screen.caption(Control::OrvoWords);
    };
    QVERIFY(t.screen.hurry());
    QCOMPARE(boxAt, prompted);
    QCOMPARE(hostAtBox, QStringLiteral("15 очков на барабане, буква?"));
    QVERIFY(t.screen.messages.value(0).startsWith(QStringLiteral("2й игрок назвал букву ")));
    QCOMPARE(t.screen.now(), prompted);
    // The hurry ends with the box: the letter's verdict is said, the next prompt waits.
    const QString verdict = t.screen.caption(Control::OrvoWords);
    QVERIFY2(verdict == QStringLiteral("Браво! Есть такая буква") || verdict == QStringLiteral("Нет такой буквы, переход хода"),
             qPrintable(verdict));
    QVERIFY(t.game.timerOn(Control::Timer1));
    QCOMPARE(t.game.state().PromptTicks, 0);
    QCOMPARE(t.game.state().SpinStep, 0);
    QCOMPARE(t.game.state().DrumFrame, 2);
    QCOMPARE(t.game.timerInterval(Control::BarRotate), 300);
}

void TestHurry::theHumansMomentsAreNotHurried()
{
    TestGame t(Caravan);
    t.startAndWaitForTurn();
    const quint64 shown = t.screen.traceHash();
    const GameState before = t.game.state();
    QVERIFY(!t.screen.hurry());
    QCOMPARE(t.screen.traceHash(), shown);
    QVERIFY(t.game.state() == before);
    QVERIFY(t.humanSpinsTo(2));
    QCOMPARE(t.game.moment(), Moment::NameLetter);
    QVERIFY(!t.screen.hurry());
    QVERIFY(t.game.timerOn(Control::OrvoTalk)); // the host still speaks, at his pace
}

QTEST_GUILESS_MAIN(TestHurry)
#include "tst_hurry.moc"

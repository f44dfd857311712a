// The same game, played differently: hurried (every tick up to the human's next move
// comes at once), or with every box held open for a while and the double-click's box
// opened at random moments. Either way it is the game it would have been with every
// box answered at once and the clock waited out: boxes take the player's time, and a
// hurry only the time between the ticks.
#include "endings.h"
#include "shippedbase.h"
#include "steadyplayer.h"
#include "testgame.h"
#include "texts.h"

#include <QTest>

namespace {

const QString Caravan = QStringLiteral("ТРАНСПОРТ КАРАВАН\r\nЖИВОТНОЕ КОШКА\r\nПТИЦА СОВА\r\n");
constexpr qint64 LongestBoxMs = 5000;

enum class Way { Plain, Hurried, BoxesHeld };

SteadyPlayer::Habits habitsOf(Way way)
{
    return {.hurries = way == Way::Hurried, .longestBoxMs = way == Way::BoxesHeld ? LongestBoxMs : 0};
}

struct Played {
    QStringList trace;
    Ending ending;
    qint64 clock;
    int ticksDuringBox;
};

Played played(const FakeStudio &studio)
{
    return {studio.screen.trace, studio.game.ending(), studio.screen.now(), studio.screen.ticksDuringBox()};
}

// What the game did, in order. Behind a box the host's mouth runs on by design, and
// the double-click's own boxes come at other moments of the game: held boxes leave
// those out of the comparison.
QStringList eventsOf(const Played &game, Way way)
{
    QStringList events = game.trace;
    if (way == Way::BoxesHeld) {
        const QString egg = QStringLiteral("message Form1 ") + Texts::text(Texts::EasterEgg);
        events.removeIf([&egg](const QString &line) { return line.startsWith(u"picture Picture1 ") || line == egg; });
    }
    return events;
}

// The game from start-up, its first spin (the human's, or the second player's)
// stopping on this sector, then played on.
Played playFromSector(int sector, bool computerSpins, quint32 seed, Way way)
{
    TestGame t(Caravan, seed);
    SteadyPlayer player(t, seed, habitsOf(way));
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

// The same game played plainly and the other way: the same events and ending; a
// hurried one sooner.
void compare(const Played &plain, const Played &other, Way way)
{
    QCOMPARE(eventsOf(other, way), eventsOf(plain, way));
    QCOMPARE(int(other.ending), int(plain.ending));
    QCOMPARE(other.ticksDuringBox, 0);
    if (way == Way::Hurried)
        QVERIFY(other.clock <= plain.clock);
}

} // namespace

Q_DECLARE_METATYPE(Way)

class TestSameGame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everySectorPlaysAlike_data();
    void everySectorPlaysAlike();
    void wholeGamesPlayAlike_data();
    void wholeGamesPlayAlike();
    void aComputerTurnTakesNoTimeUpToItsBox();
    void theHumansMomentsAreNotHurried();
};

void TestSameGame::everySectorPlaysAlike_data()
{
    QTest::addColumn<int>("sector");
    QTest::addColumn<bool>("computerSpins");
    QTest::addColumn<Way>("way");
    // Prize, points, pass, Plus, bankrupt, double, quadruple.
    for (int sector : {1, 3, 5, 7, 9, 11, 13}) {
        for (const auto &[name, way] : {std::pair{"hurried", Way::Hurried}, std::pair{"boxes held", Way::BoxesHeld}}) {
            QTest::addRow("sector %d, the human, %s", sector, name) << sector << false << way;
            QTest::addRow("sector %d, a computer player, %s", sector, name) << sector << true << way;
        }
    }
}

void TestSameGame::everySectorPlaysAlike()
{
    QFETCH(int, sector);
    QFETCH(bool, computerSpins);
    QFETCH(Way, way);
    int sooner = 0;
    for (quint32 seed = 1; seed <= 20; ++seed) {
        const Played plain = playFromSector(sector, computerSpins, seed, Way::Plain);
        const Played other = playFromSector(sector, computerSpins, seed, way);
        compare(plain, other, way);
        if (QTest::currentTestFailed())
            return;
        sooner += other.clock < plain.clock;
    }
    if (way == Way::Hurried)
        QVERIFY(sooner > 0);
}

void TestSameGame::wholeGamesPlayAlike_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("hurried") << Way::Hurried;
    QTest::newRow("boxes held") << Way::BoxesHeld;
}

void TestSameGame::wholeGamesPlayAlike()
{
    QFETCH(Way, way);
    const QByteArray base = shippedBaseBytes();
    QSet<Ending> endings;
    for (quint32 seed = 1; seed <= 150; ++seed) {
        Played games[2];
        for (Way how : {Way::Plain, way}) {
            FakeStudio studio(WordBase::fromBytes(base), seed);
            SteadyPlayer player(studio, seed, habitsOf(how));
            studio.game.Form_Load();
            player.play(100000);
            QVERIFY(studio.game.ended());
            QCOMPARE(checkEnding(studio.screen, studio.game.state()), QString());
            games[how != Way::Plain] = played(studio);
        }
        compare(games[0], games[1], way);
        if (QTest::currentTestFailed())
            return;
        endings.insert(games[0].ending);
    }
    QVERIFY(endings.size() >= 5);
}

// Hurried at the prompt, the second player's spin, its sector and its letter's box
// all come at once; the clock stands still.
void TestSameGame::aComputerTurnTakesNoTimeUpToItsBox()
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

void TestSameGame::theHumansMomentsAreNotHurried()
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

QTEST_GUILESS_MAIN(TestSameGame)
#include "tst_samegame.moc"

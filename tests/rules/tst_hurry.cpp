// Hurrying: every tick up to the human's next move comes at once, so a hurried game
// is the game it would have been, only sooner.
#include "endings.h"
#include "shippedbase.h"
#include "testgame.h"

#include <QTest>

#include <random>

namespace {

const QString Caravan = QStringLiteral("ТРАНСПОРТ КАРАВАН\r\nЖИВОТНОЕ КОШКА\r\nПТИЦА СОВА\r\n");

// A human who acts only when the game waits for him, the same way whatever the clock
// did meanwhile, so that a game with and one without hurrying can be held side by side.
class Player
{
public:
    Player(FakeStudio &studio, quint32 seed, bool hurries)
        : m_studio(studio)
        , m_choices(seed)
        , m_timing(seed ^ 0x9e3779b9u)
        , m_hurries(hurries)
    {
        studio.screen.tracing = true;
        studio.screen.onInput = [this](const QString &) { return m_answer; };
    }

    // Plays until the end or for this many of the human's moves.
    void play(int moves)
    {
        for (int made = 0; made < moves && !m_studio.game.ended();) {
            if (m_studio.game.waitsForHuman()) {
                act();
                ++made;
            } else if (m_hurries && below(m_timing, 3) == 0) {
                m_studio.screen.hurry();
            } else {
                m_studio.screen.advanceUntil([this] { return m_studio.game.waitsForHuman(); },
                                             1 + below(m_timing, 3000));
            }
        }
    }

private:
    static int below(std::mt19937 &rng, int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    void act()
    {
        Game &game = m_studio.game;
        const GameState &g = game.state();
        switch (game.moment()) {
        case Moment::SpinOrSay:
            if (below(m_choices, 100) < 93) {
                game.Command1_Click();
            } else {
                m_answer = below(m_choices, 3) ? g.CurrentWord : QStringLiteral("КИТ");
                game.Command2_Click();
            }
            break;
        case Moment::NameLetter: {
            QList<int> open;
            const bool fromWord = below(m_choices, 2);
            for (int i = 1; i <= Alphabet::Size; ++i) {
                if (!g.LetterUsed(i) && (!fromWord || g.CurrentWord.contains(Alphabet::capital(i))))
                    open.append(i);
            }
            game.Letter_Click(open.value(below(m_choices, int(open.size())), 1));
            break;
        }
        case Moment::PrizeChoice:
            if (below(m_choices, 100) < 85)
                game.Command4_Click();
            else
                game.Command3_Click();
            break;
        case Moment::OpenCell:
            game.Label_Click(1 + below(m_choices, Board::Size));
            break;
        case Moment::Nothing: break;
        }
    }

    FakeStudio &m_studio;
    std::mt19937 m_choices;
    std::mt19937 m_timing;
    bool m_hurries;
    QString m_answer;
};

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
    Player player(t, seed, hurries);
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
            Player player(studio, seed, hurries);
            studio.game.Form_Load();
            player.play(100000);
            QVERIFY(studio.game.ended());
            QCOMPARE(checkEnding(studio.screen.messages, studio.game.state()), QString());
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

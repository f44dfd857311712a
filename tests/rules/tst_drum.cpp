// The drum: the four slowing passes, the sector it stops on, and what each sector
// does for the human and for a computer player.
#include "testgame.h"

#include <QTest>

namespace {

// The board has a single word, КОШКА, with ЖИВОТНОЕ as its category.
const QString Cat = QStringLiteral("ЖИВОТНОЕ КОШКА\r\n");

// What the human is offered after a sector: the letter frame, the prize-or-play buttons, a cell
// pick for Plus, or the turn going to the next player.
enum class Then { Letter, Prize, Plus, Pass };

} // namespace

class TestDrum : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spinFollowsTheSchedule_data();
    void spinFollowsTheSchedule();
    void nextSpinStartsWhereTheLastStopped();
    void sectorsForTheHuman_data();
    void sectorsForTheHuman();
    void sectorsForAComputerPlayer_data();
    void sectorsForAComputerPlayer();
    void bankruptcyTakesOnlyTheSpinnersScore();
    void multipliersFollowTheScore_data();
    void multipliersFollowTheScore();
    void buttonsStayOffDuringTheSpin();
    void everySectorIsEquallyLikely();
};

void TestDrum::spinFollowsTheSchedule_data()
{
    QTest::addColumn<int>("startFrame");
    QTest::addColumn<int>("target");
    // Start frames 0, 7 and 15 cover a full first pass, a middle one and a single step. Targets 1,
    // 7 and 16 cover the shortest, a middle and the longest last pass.
    for (int start : {0, 7, 15})
        for (int target : {1, 7, 16})
            QTest::addRow("from %d to %d", start, target) << start << target;
}

void TestDrum::spinFollowsTheSchedule()
{
    QFETCH(int, startFrame);
    QFETCH(int, target);
    TestGame t(Cat);
    t.startAndWaitForTurn();
    t.state().DrumFrame = qint16(startFrame);
    t.screen.tracing = true;
    const qint64 spunAt = t.screen.now();
    QList<qint64> gaps; // between the drum's steps, the first counted from the click
    qint64 lastStep = spunAt;
    // For every drum tick about to run, this records the gap since the previous step, with the due
    // time taken as now plus inMs. std::exchange returns the old lastStep and stores the new one
    // in the same step.
    t.screen.beforeTick = [&](const GameClock::Next &next) {
        if (next.timer != Control::BarRotate)
            return;
        const qint64 at = t.screen.now() + next.inMs;
        gaps.append(at - std::exchange(lastStep, at));
    };
    QVERIFY(t.humanSpinsTo(target));

    QStringList shown;
    for (const QString &op : std::as_const(t.screen.trace)) {
        // Trace lines read "picture Baraban <name>", so field 2 is the picture's name.
        if (op.startsWith(u"picture Baraban "))
            shown.append(op.section(u' ', 2));
    }
    // The picture count is the rest of the current pass from startFrame+1, then two full passes of
    // 16, then pictures 1 to target. For example, start 7 and target 7 give 9 + 32 + 7 = 48
    // pictures.
    QStringList expected;
    for (int k = startFrame + 1; k <= 16; ++k)
        expected.append(Controls::name(Controls::drumPicture(k)));
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 1; k <= 16; ++k)
            expected.append(Controls::name(Controls::drumPicture(k)));
    for (int k = 1; k <= target; ++k)
        expected.append(Controls::name(Controls::drumPicture(k)));
    QCOMPARE(shown, expected);
    QCOMPARE(shown.size(), (16 - startFrame) + 32 + target);

    // The first step waits the timer's design interval; each pass then has its gap,
    // set at the step before its first picture.
    constexpr qint64 PassGapMs[] = {50, 100, 200, 300};
    // There is one gap per picture shown: the first gap is the 200 ms wait from the click, and the
    // last pass has target − 1 gaps. For example, start 0 and target 1 give 200 + 50×16 + 100×16 +
    // 200×16 = 5800 ms.
    const int gapsOfPass[] = {16 - startFrame, 16, 16, target - 1};
    QList<qint64> schedule{200};
    for (int pass = 0; pass < 4; ++pass)
        schedule.append(QList<qint64>(gapsOfPass[pass], PassGapMs[pass]));
    QCOMPARE(gaps, schedule);
    const qint64 expectedMs = 200 + 50 * (16 - startFrame) + 100 * 16 + 200 * 16 + 300 * (target - 1);
    QCOMPARE(t.screen.now() - spunAt, expectedMs);
    // Stopping on 16 stores frame 0, so the next spin begins again at picture 1, exactly as a
    // start frame of 0 does here.
    QCOMPARE(t.game.state().DrumFrame, target % 16);
    // SpinStep must be back at 0 once the drum has stopped.
    QCOMPARE(t.game.state().SpinStep, 0);
    QCOMPARE(t.screen.picture(Control::Baraban), Controls::drumPicture(target));
}

void TestDrum::nextSpinStartsWhereTheLastStopped()
{
    TestGame t(Cat);
    t.startAndWaitForTurn();
    QVERIFY(t.humanSpinsTo(7)); // the Plus sector
    t.game.Label_Click(5);      // К: a hit, the buttons come back
    QVERIFY(t.screen.isEnabled(Control::Command1));
    t.screen.tracing = true;
    const qint64 spunAt = t.screen.now();
    // The drum stopped on 7, so picture 9 is the second step of the new first pass. The total is
    // 300 + 450 + 1600 + 3200 + 300 = 5850 ms.
    QVERIFY(t.humanSpinsTo(2));
    const qsizetype first = t.screen.trace.indexOf(QStringLiteral("picture Baraban Picture9"));
    QVERIFY(first >= 0);
    // The last pass left 300 ms on the timer; the first pass runs pictures 8 to 16.
    QCOMPARE(t.screen.now() - spunAt, 300 + 50 * 9 + 100 * 16 + 200 * 16 + 300 * 1);
}

void TestDrum::sectorsForTheHuman_data()
{
    // A points value of −1 marks bankruptcy, where SectorPoints is not set. For the multipliers,
    // the value is what SectorPoints becomes from a score of 40: doubling gives 40 and quadrupling
    // gives 120.
    QTest::addColumn<int>("sector");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<Then>("then");
    // Score1 is 40 before every spin.
    QTest::newRow("1 prize") << 1 << 25 << QStringLiteral("Сектор Приз! Ну, приз или играем?") << Then::Prize;
    QTest::newRow("2 fifteen") << 2 << 15 << QStringLiteral("15 очков на барабане, буква?") << Then::Letter;
    QTest::newRow("3 twenty-five") << 3 << 25 << QStringLiteral("25 очков! Назовите букву!") << Then::Letter;
    QTest::newRow("4 ten") << 4 << 10 << QStringLiteral("У вас 10 очков, буква?") << Then::Letter;
    QTest::newRow("5 fig") << 5 << 0 << QStringLiteral("Сектор Фига! Вы пропускаете ход") << Then::Pass;
    QTest::newRow("6 five") << 6 << 5 << QStringLiteral("5 очков! Назовите букву!") << Then::Letter;
    QTest::newRow("7 plus") << 7 << 0 << QStringLiteral("Сектор Плюс! Откройте любую букву") << Then::Plus;
    QTest::newRow("8 twenty") << 8 << 20 << QStringLiteral("20 очков! Буква?") << Then::Letter;
    QTest::newRow("9 bankrupt") << 9 << -1 << QStringLiteral("К сожалению вы банкрот. Переход хода") << Then::Pass;
    QTest::newRow("10 fifteen") << 10 << 15 << QStringLiteral("15 очков и буква?") << Then::Letter;
    QTest::newRow("11 double") << 11 << 40 << QStringLiteral("Очки удваиваются! И так, буква?") << Then::Letter;
    QTest::newRow("12 five") << 12 << 5 << QStringLiteral("У вас 5 очков! И буква?") << Then::Letter;
    QTest::newRow("13 quadruple") << 13 << 120 << QStringLiteral("Четырёхкратное увеличение очков! Ну?") << Then::Letter;
    QTest::newRow("14 twenty") << 14 << 20 << QStringLiteral("20 очков! Назовите букву!") << Then::Letter;
    QTest::newRow("15 fig") << 15 << 0 << QStringLiteral("...и вы пропускаете ход") << Then::Pass;
    QTest::newRow("16 ten") << 16 << 10 << QStringLiteral("10 очков на барабане! Назовите букву!") << Then::Letter;
}

void TestDrum::sectorsForTheHuman()
{
    QFETCH(int, sector);
    QFETCH(int, points);
    QFETCH(QString, sentence);
    QFETCH(Then, then);
    TestGame t(Cat);
    t.startAndWaitForTurn();
    GameState &g = t.state();
    g.Score1 = 40;
    // Setting SectorPoints to 77 beforehand shows which sectors overwrite it: all of them except
    // bankruptcy.
    g.SectorPoints = 77;
    QVERIFY(t.humanSpinsTo(sector));
    const FakeScreen &s = t.screen;

    QCOMPARE(s.caption(Control::OrvoWords), sentence);
    QVERIFY(t.game.timerOn(Control::OrvoTalk));
    QCOMPARE(g.SectorPoints, points < 0 ? 77 : points); // bankruptcy leaves the points alone
    QCOMPARE(g.Score1, sector == 9 ? 0 : 40);
    QCOMPARE(g.PlusActive, then == Then::Plus);
    QCOMPARE(s.isVisible(Control::Frame1), then == Then::Letter);
    QCOMPARE(s.isVisible(Control::Command3), then == Then::Prize);
    QCOMPARE(s.isVisible(Control::Command4), then == Then::Prize);
    // Pass sectors and bankruptcy hand the turn from player 1 to player 2 and start Timer1. Every
    // other sector keeps the turn and leaves Timer1 off.
    QCOMPARE(g.CurrentPlayer, then == Then::Pass ? 2 : 1);
    QCOMPARE(t.game.timerOn(Control::Timer1), then == Then::Pass);
    QVERIFY(!s.isEnabled(Control::Command1));
    QVERIFY(!s.isEnabled(Control::Command2));
    QVERIFY(s.messages.isEmpty());
    // Only bankruptcy rewrites the human's score caption, to "0". On every other sector it keeps
    // its start-up text.
    QCOMPARE(s.caption(Control::PlayerScore), sector == 9 ? QStringLiteral("0") : QStringLiteral("Сникерс"));
}

void TestDrum::sectorsForAComputerPlayer_data()
{
    QTest::addColumn<int>("sector");
    QTest::addColumn<bool>("namesALetter");
    for (int sector = 1; sector <= 16; ++sector)
        QTest::addRow("%d", sector) << sector << (sector != 5 && sector != 9 && sector != 15);
}

void TestDrum::sectorsForAComputerPlayer()
{
    QFETCH(int, sector);
    QFETCH(bool, namesALetter);
    TestGame t(Cat);
    // Player 3 starts with the drum already turning, so finishSpinOn only chooses where it stops.
    t.startWithPlayer(3);
    QVERIFY(t.game.timerOn(Control::BarRotate));
    QVERIFY(t.finishSpinOn(sector));
    const FakeScreen &s = t.screen;

    QVERIFY(!s.isVisible(Control::Command3));
    QVERIFY(!s.isVisible(Control::Frame1));
    QVERIFY(!t.game.state().PlusActive);
    QVERIFY(t.game.timerOn(Control::Timer1));
    if (namesALetter) {
        QCOMPARE(s.messages.size(), 1);
        QVERIFY(s.messages.front().startsWith(QStringLiteral("3й игрок назвал букву ")));
        const QString host = s.caption(Control::OrvoWords);
        QVERIFY2(host == QStringLiteral("Браво! Есть такая буква") || host == QStringLiteral("Нет такой буквы, переход хода"),
                 qPrintable(host));
    } else {
        QVERIFY(s.messages.isEmpty());
        // Without a letter, the turn wraps from player 3 back to player 1.
        QCOMPARE(t.game.state().CurrentPlayer, 1);
    }
}

void TestDrum::bankruptcyTakesOnlyTheSpinnersScore()
{
    TestGame t(Cat);
    t.startWithPlayer(2);
    GameState &g = t.state();
    g.Score1 = 30;
    g.Score2 = 50;
    g.Score3 = 70;
    t.screen.tracing = true;
    // Player 2 goes bankrupt: only Score2 drops to 0, and the turn passes to player 3.
    QVERIFY(t.finishSpinOn(9));
    QCOMPARE(g.Score1, 30);
    QCOMPARE(g.Score2, 0);
    QCOMPARE(g.Score3, 70);
    QCOMPARE(g.CurrentPlayer, 3);
    const QStringList &trace = t.screen.trace;
    const qsizetype sentence = trace.indexOf(QStringLiteral("caption OrvoWords К сожалению вы банкрот. Переход хода"));
    QVERIFY(sentence > 0);
    // Just before the host's sentence, all three score captions are rewritten in player order, so
    // the caption of the unaffected scores is shown again as well.
    QCOMPARE(trace.mid(sentence - 3, 3), (QStringList{QStringLiteral("caption PlayerScore 30"),
                                                      QStringLiteral("caption P2score 0"),
                                                      QStringLiteral("caption P3score 70")}));
}

void TestDrum::multipliersFollowTheScore_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("sector");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("scoreAfterOneCell");
    // Doubling sets SectorPoints to the score and quadrupling to three times it, so one cell
    // doubles or quadruples the score. Both are capped at the qint16 maximum, 32767.
    QTest::newRow("double 0") << 0 << 11 << 0 << 0;
    QTest::newRow("double 40") << 40 << 11 << 40 << 80;
    // 20000 + 20000 = 40000 overflows qint16, so the score stops at 32767.
    QTest::newRow("double near the bound") << 20000 << 11 << 20000 << 32767;
    QTest::newRow("quadruple 0") << 0 << 13 << 0 << 0;
    QTest::newRow("quadruple 40") << 40 << 13 << 120 << 160;
    // 10922 × 3 = 32766 still fits, but 10922 + 32766 = 43688 is capped at 32767.
    QTest::newRow("quadruple at 10922") << 10922 << 13 << 32766 << 32767;
    // 20000 × 3 = 60000 exceeds qint16, so SectorPoints is capped at 32767 as soon as the drum
    // stops.
    QTest::newRow("quadruple past the bound") << 20000 << 13 << 32767 << 32767;
}

void TestDrum::multipliersFollowTheScore()
{
    QFETCH(int, score);
    QFETCH(int, sector);
    QFETCH(int, points);
    QFETCH(int, scoreAfterOneCell);
    TestGame t(Cat);
    t.startAndWaitForTurn();
    t.state().Score1 = qint16(score);
    QVERIFY(t.humanSpinsTo(sector));
    QCOMPARE(t.game.state().SectorPoints, points);
    QCOMPARE(t.game.Letter_Click(20), Game::Handled::Accepted); // У: not in the word
    QCOMPARE(t.game.state().Score1, score);
    // A miss passes the turn, so it is handed back to player 1 before each press. The multiplied
    // SectorPoints from the spin still stand when Ш opens its one cell.
    t.state().CurrentPlayer = 1;
    t.pressLetter(19); // Т: not either
    t.state().CurrentPlayer = 1;
    t.pressLetter(25); // Ш: one cell
    QCOMPARE(t.game.state().Score1, scoreAfterOneCell);
    QCOMPARE(t.screen.caption(Control::PlayerScore), QString::number(scoreAfterOneCell));
}

void TestDrum::buttonsStayOffDuringTheSpin()
{
    TestGame t(Cat);
    t.startAndWaitForTurn();
    t.game.Command1_Click();
    t.state().SpinTarget = 6;
    // The loop checks the spin and word buttons every 50 ms, up to 200 steps, that is 10 s. A spin
    // from frame 0 to 6 takes 200 + 800 + 1600 + 3200 + 1500 = 7300 ms, so the drum timer must be
    // off by the end.
    for (int step = 0; step < 200 && t.game.timerOn(Control::BarRotate); ++step) {
        QVERIFY(!t.screen.isEnabled(Control::Command1));
        QVERIFY(!t.screen.isEnabled(Control::Command2));
        t.screen.advance(50);
    }
    QVERIFY(!t.game.timerOn(Control::BarRotate));
}

void TestDrum::everySectorIsEquallyLikely()
{
    TestGame t(Cat, 20261213);
    t.startAndWaitForTurn();
    // The array is indexed by sector 1 to 16, and index 0 stays unused.
    std::array<int, 17> landed{};
    for (int spin = 0; spin < 16000; ++spin) {
        GameStateAccess::offer(t.game, Moment::SpinOrSay); // the spin button is offered again at once
        t.game.Command1_Click();
        // SpinTarget is drawn by the click itself, so it is read before any drum step runs. Over
        // 16000 spins each sector averages 1000, and the bounds allow ±100.
        ++landed[t.game.state().SpinTarget];
    }
    for (int sector = 1; sector <= 16; ++sector)
        QVERIFY2(landed[sector] >= 900 && landed[sector] <= 1100, qPrintable(QString::number(landed[sector])));
}

QTEST_GUILESS_MAIN(TestDrum)
#include "tst_drum.moc"

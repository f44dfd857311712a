// Loading the window: the first tour's board, the waiting state, the greeting, and
// what happens when there is no word base.
#include "testgame.h"

#include "alphabet.h"

#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void laysOutTheFirstTour();
    void waitsWithEverythingOff();
    void stepsInOrder();
    void missingBaseEndsTheProgram();
    void firstTurnComesAfterThreeSeconds();
};

// With a single record in the base the draw is fixed. КОШКА takes 5 of the 14 cells and the other
// 9 split as 4 before it and 5 after, so cells 5 to 9 hold the word; board spells that layout,
// with a dot for each cell left open.
void TestStartup::laysOutTheFirstTour()
{
    TestGame t(QStringLiteral("ЖИВОТНОЕ КОШКА\r\n"));
    t.game.Form_Load();
    const FakeScreen &s = t.screen;

    QCOMPARE(s.caption(Control::Label15), QStringLiteral("Тема игры: ЖИВОТНОЕ "));
    QCOMPARE(t.game.state().CurrentWord, QStringLiteral("КОШКА"));
    const QString board = QStringLiteral("....КОШКА.....");
    // Each of the 14 cells is checked three ways: a cell of the word is black and already carries
    // its letter as caption, a cell outside it is white and empty, and the game's own board marks
    // the same cells closed.
    for (int n = 1; n <= 14; ++n) {
        const QChar expected = board[n - 1];
        const bool closed = expected != u'.';
        QCOMPARE(s.backColour(Controls::cell(n)), closed ? CellColour::Black : CellColour::White);
        QCOMPARE(s.caption(Controls::cell(n)), closed ? QString(expected) : QString());
        QCOMPARE(t.game.state().board.cell(n).closed, closed);
    }
}

// Right after Form_Load and before any tick: tour 1, the human to play, all counters at zero,
// every one of the Alphabet::Size letters unused with its button enabled, the spin and word
// buttons off, and only Timer1 and OrvoTalk running.
void TestStartup::waitsWithEverythingOff()
{
    TestGame t(QStringLiteral("ЖИВОТНОЕ КОШКА\r\n"));
    t.game.Form_Load();
    const FakeScreen &s = t.screen;
    const GameState &g = t.game.state();

    QCOMPARE(g.Tour, 1);
    QCOMPARE(g.CurrentPlayer, 1);
    QCOMPARE(g.Score1, 0);
    QCOMPARE(g.Score2, 0);
    QCOMPARE(g.Score3, 0);
    QCOMPARE(g.SectorPoints, 0);
    QCOMPARE(g.PlusActive, false);
    QCOMPARE(g.DrumFrame, 0);
    QCOMPARE(g.SpinStep, 0);
    QCOMPARE(g.SpinTarget, 0);
    QVERIFY(g.CurrentLetter.isEmpty());
    QVERIFY(g.ChosenLetter.isEmpty());
    for (int i = 1; i <= Alphabet::Size; ++i) {
        QVERIFY(!g.LetterUsed(i));
        QVERIFY(s.isEnabled(Controls::letterButton(i)));
    }
    QVERIFY(!s.isVisible(Control::Frame1));
    QVERIFY(!s.isEnabled(Control::Command1));
    QVERIFY(!s.isEnabled(Control::Command2));
    QVERIFY(!s.isVisible(Control::Command3));
    QVERIFY(!s.isVisible(Control::Command4));
    QCOMPARE(s.picture(Control::Baraban), Controls::drumPicture(1));
    QCOMPARE(s.caption(Control::OrvoWords), QStringLiteral("Добро пожаловать на Вертиград!"));
    QVERIFY(t.game.timerOn(Control::OrvoTalk));
    QVERIFY(t.game.timerOn(Control::Timer1));
    QVERIFY(!t.game.timerOn(Control::BarRotate));
    // The scores are 0 but the labels keep their placeholder until the first check.
    for (Control c : {Control::PlayerScore, Control::P2score, Control::P3score})
        QCOMPARE(s.caption(c), QStringLiteral("Сникерс"));
    QVERIFY(s.messages.isEmpty());
}

// With tracing on, the screen records each call it receives as one string, so the order of calls
// can be compared: the hiding and disabling come first, in this order, up to the first letter
// button, and the greeting is the very last call.
void TestStartup::stepsInOrder()
{
    TestGame t(QStringLiteral("ПТИЦА СОВА\r\n"));
    t.screen.tracing = true;
    t.game.Form_Load();
    const QStringList &trace = t.screen.trace;
    const QStringList head{QStringLiteral("hide Frame1"), QStringLiteral("disable Command1"),
                           QStringLiteral("disable Command2"), QStringLiteral("hide Command3"),
                           QStringLiteral("hide Command4"), QStringLiteral("picture Baraban Picture2"),
                           QStringLiteral("enable LetterA")};
    QCOMPARE(trace.mid(0, head.size()), head);
    QCOMPARE(trace.last(), QStringLiteral("caption OrvoWords Добро пожаловать на Вертиград!"));
    QVERIFY(t.game.timerOn(Control::OrvoTalk));
    // Every cell is cleared (white, then empty) before the word is laid on it.
    const qsizetype firstBlack = trace.indexOf(QStringLiteral("black Label6"));
    QVERIFY(firstBlack > trace.lastIndexOf(QStringLiteral("caption Label14")));
    QCOMPARE(trace[firstBlack - 1], QStringLiteral("caption Label6 С"));
}

// Built without TestGame so that the base points at a path that cannot exist. The game must show
// one message naming the file, close the screen with exit status 1 and mark itself ended.
void TestStartup::missingBaseEndsTheProgram()
{
    FakeScreen screen;
    WordBase base(QStringLiteral("/nonexistent/Gamedata/base.dat"));
    Game game(screen, base, 1);
    screen.attach(&game);
    game.Form_Load();
    QCOMPARE(screen.messages.size(), 1);
    QVERIFY(screen.messages.front().contains(QStringLiteral("base.dat")));
    QVERIFY(screen.closed());
    QCOMPARE(screen.exitStatus(), 1);
    QVERIFY(game.ended());
    // Nothing of the greeting, and nothing on later ticks.
    QVERIFY(screen.caption(Control::OrvoWords).isEmpty());
    // Ten seconds later Timer1 has not ticked once and no second message has appeared.
    screen.advance(10000);
    QCOMPARE(game.clock().ticks(Control::Timer1), 0);
    QCOMPARE(screen.messages.size(), 1);
}

// Timer1 ticks each second: the greeting stays through 1999 ms, the prompt appears on the second
// tick at 2000 ms, and only the third tick at 3000 ms enables the spin and word buttons, stops
// Timer1 and resets PromptTicks.
void TestStartup::firstTurnComesAfterThreeSeconds()
{
    TestGame t(QStringLiteral("ЖИВОТНОЕ КОШКА\r\n"));
    t.game.Form_Load();
    t.screen.advance(1999);
    QCOMPARE(t.screen.caption(Control::OrvoWords), QStringLiteral("Добро пожаловать на Вертиград!"));
    t.screen.advance(1);
    QCOMPARE(t.screen.caption(Control::OrvoWords), QStringLiteral("Первый игрок, вращайте барабан"));
    QVERIFY(!t.screen.isEnabled(Control::Command1));
    t.screen.advance(1000);
    QVERIFY(t.screen.isEnabled(Control::Command1));
    QVERIFY(t.screen.isEnabled(Control::Command2));
    QVERIFY(!t.game.timerOn(Control::Timer1));
    QCOMPARE(t.game.state().PromptTicks, 0);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"

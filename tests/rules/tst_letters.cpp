// Naming letters: the check against the board, the dispatch of a chosen letter, and
// the cells opened by a click on the Plus sector.
#include "testgame.h"

#include "alphabet.h"

#include <QTest>

namespace {

const QString Caravan = QStringLiteral("ТРАНСПОРТ КАРАВАН\r\n"); // cells 4..10: К А Р А В А Н
// These are indices into Alphabet, starting at 1 for А. Й is 10 and Я is 32, matching the rows of
// pressLetterNamesOnlyCapitals_data.
constexpr int LetterA = 1, LetterV = 3, LetterK = 11, LetterN = 14, LetterR = 17, LetterYa = 32;

// Draws cells 1..14 as one row. An empty caption gives '.', a captioned black cell gives '#', and
// any other cell gives its caption's first character. For Caravan before any letter is named, this
// gives "...#######....".
QString boardOf(const FakeScreen &s)
{
    QString row;
    for (int n = 1; n <= 14; ++n) {
        const QString caption = s.caption(Controls::cell(n));
        row += caption.isEmpty() ? u'.' : s.backColour(Controls::cell(n)) == CellColour::Black ? u'#' : caption[0];
    }
    return row;
}

} // namespace

class TestLetters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void letterOpensEveryCellItStandsIn();
    void missPassesTheTurn_data();
    void missPassesTheTurn();
    void lastCellSolvesTheWord();
    void pressLetterNamesOnlyCapitals_data();
    void pressLetterNamesOnlyCapitals();
    void shortYNamesItsCapital();
    void plusClickOpensAClosedCell();
    void plusClickOnAnOpenOrBlankCellAsksAgain_data();
    void plusClickOnAnOpenOrBlankCellAsksAgain();
    void plusClickOnTheLastClosedCellSolvesTheWord();
    void cellsIgnoreClicksOutsideThePlusSector();
    void doubleClickGreetsAndChangesNothing();
};

void TestLetters::letterOpensEveryCellItStandsIn()
{
    TestGame t(Caravan);
    t.startAndWaitForTurn();
    // Sector 2 is worth 15 points per opened cell, so the three А cells give 15 × 3 = 45.
    QVERIFY(t.humanSpinsTo(2)); // 15 points
    t.screen.tracing = true;
    t.game.Letter_Click(LetterA);
    QCOMPARE(boardOf(t.screen), QStringLiteral("...#А#А#А#...."));
    QCOMPARE(t.game.state().Score1, 45);
    QCOMPARE(t.screen.caption(Control::OrvoWords), QStringLiteral("Браво! Есть такая буква"));
    // A hit keeps the turn with player 1. The letter panel hides again, both command buttons
    // return and the prompt timer restarts.
    QVERIFY(t.game.timerOn(Control::OrvoTalk));
    QVERIFY(!t.screen.isEnabled(Controls::letterButton(LetterA)));
    QVERIFY(t.game.state().LetterUsed(LetterA));
    QVERIFY(!t.screen.isVisible(Control::Frame1));
    QVERIFY(t.screen.isEnabled(Control::Command1));
    QVERIFY(t.screen.isEnabled(Control::Command2));
    QVERIFY(t.game.timerOn(Control::Timer1));
    QCOMPARE(t.game.state().CurrentPlayer, 1);
    // The score labels are refreshed last, all three.
    QCOMPARE(t.screen.trace.mid(t.screen.trace.size() - 3),
             (QStringList{QStringLiteral("caption PlayerScore 45"), QStringLiteral("caption P2score 0"),
                          QStringLiteral("caption P3score 0")}));
}

// The turn passes in a cycle: 1 → 2 → 3 → 1.
void TestLetters::missPassesTheTurn_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("next");
    QTest::newRow("human") << 1 << 2;
    QTest::newRow("second") << 2 << 3;
    QTest::newRow("third") << 3 << 1;
}

void TestLetters::missPassesTheTurn()
{
    QFETCH(int, player);
    QFETCH(int, next);
    TestGame t(Caravan);
    t.startAndWaitForTurn();
    GameState &g = t.state();
    g.CurrentPlayer = qint16(player);
    g.SectorPoints = 20;
    // Giving each player a distinct score makes the sum 6. That sum shows a miss adds nothing to
    // anyone, even with 20 points on the sector.
    g.Score1 = 1, g.Score2 = 2, g.Score3 = 3;
    // Я does not occur in КАРАВАН, so this is a miss.
    t.pressLetter(LetterYa);
    QCOMPARE(g.CurrentPlayer, next);
    QCOMPARE(g.Score1 + g.Score2 + g.Score3, 6);
    QCOMPARE(t.screen.caption(Control::OrvoWords), QStringLiteral("Нет такой буквы, переход хода"));
    QVERIFY(t.game.timerOn(Control::Timer1));
    QVERIFY(!t.screen.isEnabled(Controls::letterButton(LetterYa)));
    QVERIFY(t.screen.isEnabled(Control::Command1)); // as the hand-over left it
    // The miss opens no cell, and P3score still shows the planted 3.
    QCOMPARE(boardOf(t.screen), QStringLiteral("...#######...."));
    QCOMPARE(t.screen.caption(Control::P3score), QStringLiteral("3"));
}

void TestLetters::lastCellSolvesTheWord()
{
    TestGame t(Caravan);
    t.startAndWaitForTurn();
    t.state().SectorPoints = 5;
    // К, А, Р and В leave only Н closed, and none of them raises a box.
    for (int letter : {LetterK, LetterA, LetterR, LetterV})
        t.pressLetter(letter);
    QVERIFY(t.screen.messages.isEmpty());
    t.screen.tracing = true;
    t.pressLetter(LetterN);
    // The word is solved: its last sentence, then the passage to the second tour.
    QVERIFY(t.screen.trace.contains(QStringLiteral("caption OrvoWords Браво! Вы угадали слово!")));
    QCOMPARE(t.screen.messages,
             QStringList{QStringLiteral("Поздравляем! Вы угадали слово и проходите во второй тур!")});
    QCOMPARE(t.game.state().Tour, 2);
    // All seven cells are opened at 5 points each: К 1 + А 3 + Р 1 + В 1 + Н 1 = 7, and 7 × 5 =
    // 35.
    QCOMPARE(t.game.state().Score1, 5 * 7);
    QCOMPARE(t.screen.caption(Control::PlayerScore), QStringLiteral("35"));
}

// Only a single capital of the 32-letter alphabet is named. A small letter, Ё, an empty string and
// two letters all fall through to "none".
void TestLetters::pressLetterNamesOnlyCapitals_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("named"); // alphabet index, 0 for none
    QTest::newRow("А") << QStringLiteral("А") << 1;
    QTest::newRow("Й") << QStringLiteral("Й") << 10;
    QTest::newRow("Я") << QStringLiteral("Я") << 32;
    QTest::newRow("small а") << QStringLiteral("а") << 0;
    QTest::newRow("Ё") << QStringLiteral("Ё") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("two letters") << QStringLiteral("АБ") << 0;
}

void TestLetters::pressLetterNamesOnlyCapitals()
{
    QFETCH(QString, chosen);
    QFETCH(int, named);
    TestGame t(Caravan);
    t.startAndWaitForTurn();
    const quint64 before = t.screen.traceHash();
    t.state().ChosenLetter = chosen;
    GameStateAccess::PressLetter(t.game);
    // Exactly the named letter's button is disabled and marked used. With no letter named, every
    // button stays enabled.
    for (int i = 1; i <= Alphabet::Size; ++i) {
        QCOMPARE(t.screen.isEnabled(Controls::letterButton(i)), i != named);
        QCOMPARE(t.game.state().LetterUsed(i), i == named);
    }
    // A refused choice must leave the screen trace untouched. An accepted one records the chosen
    // string as CurrentLetter.
    if (named == 0)
        QCOMPARE(t.screen.traceHash(), before);
    else
        QCOMPARE(t.game.state().CurrentLetter, chosen);
}

void TestLetters::shortYNamesItsCapital()
{
    TestGame t(QStringLiteral("ПОСУДА ЧАЙНИК\r\n"));
    t.startAndWaitForTurn();
    QVERIFY(t.humanSpinsTo(2));
    // Index 10 is Й. It opens the third cell of ЧАЙНИК, which occupies cells 5..10, so Й lands in
    // cell 7.
    QCOMPARE(t.game.Letter_Click(10), Game::Handled::Accepted);
    QCOMPARE(t.game.state().CurrentLetter, QStringLiteral("Й"));
    QCOMPARE(boardOf(t.screen), QStringLiteral("....##Й###...."));
}

void TestLetters::plusClickOpensAClosedCell()
{
    TestGame t(Caravan);
    t.startAndWaitForTurn();
    t.state().Score1 = 10;
    // Sector 7 is Plus. It sets PlusActive and leaves the letter panel hidden, because the human
    // picks a cell instead of a letter.
    QVERIFY(t.humanSpinsTo(7));
    QVERIFY(t.game.state().PlusActive);
    QVERIFY(!t.screen.isVisible(Control::Frame1));
    t.game.Label_Click(7); // the middle А
    // Clicking one А cell opens every А, the same as naming the letter. Score1 stays at 10 because
    // the Plus sector scores nothing.
    QCOMPARE(boardOf(t.screen), QStringLiteral("...#А#А#А#...."));
    QCOMPARE(t.game.state().Score1, 10);
    QVERIFY(!t.game.state().PlusActive);
    QVERIFY(!t.screen.isEnabled(Controls::letterButton(LetterA)));
    QCOMPARE(t.game.state().CurrentPlayer, 1);
    QVERIFY(t.screen.isEnabled(Control::Command1));
    QVERIFY(t.screen.messages.isEmpty());
    // Two seconds later the host asks the same player to spin again.
    t.screen.advance(2000);
    QCOMPARE(t.screen.caption(Control::OrvoWords), QStringLiteral("Первый игрок, вращайте барабан"));
}

void TestLetters::plusClickOnAnOpenOrBlankCellAsksAgain_data()
{
    QTest::addColumn<int>("cell");
    // Cell 5 holds the А already opened in this test.
    QTest::newRow("open") << 5;
    // Cell 1 is a blank outside the word.
    QTest::newRow("blank") << 1;
}

void TestLetters::plusClickOnAnOpenOrBlankCellAsksAgain()
{
    QFETCH(int, cell);
    TestGame t(Caravan);
    t.startAndWaitForTurn();
    QVERIFY(t.humanSpinsTo(2));
    t.game.Letter_Click(LetterA);
    QVERIFY(t.humanSpinsTo(7));
    t.game.Label_Click(cell);
    QCOMPARE(t.screen.messages, QStringList{QStringLiteral(
        "Кажется вы промахнулись. Вам нужно открыть закрытую (чёрную) букву")});
    // The miss keeps PlusActive set and the board unchanged, so the next click is still taken.
    // Cell 4 then opens К and clears the flag.
    QVERIFY(t.game.state().PlusActive);
    QCOMPARE(boardOf(t.screen), QStringLiteral("...#А#А#А#...."));
    t.game.Label_Click(4);
    QCOMPARE(boardOf(t.screen), QStringLiteral("...КА#А#А#...."));
    QVERIFY(!t.game.state().PlusActive);
}

void TestLetters::plusClickOnTheLastClosedCellSolvesTheWord()
{
    TestGame t(QStringLiteral("ЖИВОТНОЕ КОТ\r\n"));
    t.startAndWaitForTurn();
    t.pressLetter(LetterK);
    t.pressLetter(15);
    QVERIFY(t.humanSpinsTo(7));
    t.screen.tracing = true;
    // Since this click solves the word, cell 8 is the last closed cell once К and letter 15 are
    // open.
    t.game.Label_Click(8);
    QVERIFY(t.screen.trace.contains(QStringLiteral("caption OrvoWords Браво! Вы угадали слово!")));
    QCOMPARE(t.screen.messages,
             QStringList{QStringLiteral("Поздравляем! Вы угадали слово и проходите во второй тур!")});
    QCOMPARE(t.game.state().Tour, 2);
}

void TestLetters::cellsIgnoreClicksOutsideThePlusSector()
{
    TestGame t(Caravan);
    t.startAndWaitForTurn();
    const quint64 before = t.screen.traceHash();
    // Without the Plus sector every cell click is refused. This holds for blanks, closed cells and
    // open cells alike, so neither the trace hash nor the messages change.
    for (int n = 1; n <= 14; ++n)
        t.game.Label_Click(n);
    QCOMPARE(t.screen.traceHash(), before);
    QVERIFY(t.screen.messages.isEmpty());
}

void TestLetters::doubleClickGreetsAndChangesNothing()
{
    TestGame t(Caravan);
    t.game.Form_Load();
    // Each call expects one more greeting box. It checks that player, Plus flag, spin step and
    // score are the same as before the double-click.
    auto greetAndCompare = [&t] {
        const QByteArray before = QByteArray::number(t.screen.traceHash());
        const GameState state = t.game.state();
        t.game.Label1_DblClick();
        QCOMPARE(t.screen.messages.back(), QStringLiteral("Привет :-) Маленькая пасхалочка, ага :-)"));
        const GameState after = t.game.state();
        QCOMPARE(after.CurrentPlayer, state.CurrentPlayer);
        QCOMPARE(after.PlusActive, state.PlusActive);
        QCOMPARE(after.SpinStep, state.SpinStep);
        QCOMPARE(after.Score1, state.Score1);
    };
    greetAndCompare();       // at start-up
    // After 3000 ms of start-up the spin button is taken, and 500 ms later the drum is still
    // turning for the second greeting.
    t.screen.advance(3000);
    t.game.Command1_Click();
    t.screen.advance(500);
    greetAndCompare();       // during a spin
    QVERIFY(t.finishSpinOn(7));
    greetAndCompare();       // on the Plus sector
    QVERIFY(t.game.state().PlusActive);
    // Three greetings, one per moment, and no other box.
    QCOMPARE(t.screen.messages.size(), 3);
}

QTEST_GUILESS_MAIN(TestLetters)
#include "tst_letters.moc"

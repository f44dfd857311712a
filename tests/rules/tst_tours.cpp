// Solving a word: the passage to the next tour, the whole-word guess, and every
// ending of the game.
#include "testgame.h"

#include "alphabet.h"

#include <QTest>

namespace {

// КОТ has three different letters, so naming each once solves the board. 11, 15 and 19 are their
// positions, counted from 1, in the 32-letter alphabet that the letter buttons follow.
const QString Cat = QStringLiteral("ЖИВОТНОЕ КОТ\r\n");
constexpr int LetterK = 11, LetterO = 15, LetterT = 19;

// The messages are compared whole, so each text here must match the game's own to the character.
const QString ToTour2 = QStringLiteral("Поздравляем! Вы угадали слово и проходите во второй тур!");
const QString ToTour3 = QStringLiteral("Поздравляем! Вы угадали слово и проходите в третий тур!");
const QString LostEarly = QStringLiteral("Игра окончена. Вы проиграли и покидаете игру!");
const QString LostLast = QStringLiteral("Игра окончена. К сожалению вы проиграли!");
const QString Won = QStringLiteral("Поздравляем! Вы обошли всех соперников по очкам и выиграли игру! До встречи!");
const QString Outscored = QStringLiteral(
    "К сожалению вы не обошли своих соперников по очкам и в итоге проиграли. Что ж, попробуйте еще раз. До свидания.");
const QString Right = QStringLiteral("Вы абсолютно правы!!!");
const QString Wrong = QStringLiteral("К сожелению вы ошиблись или опечатались! Игра окончена");

// The state a test forces once the first turn is reached: the tour from 1 to 3, the player whose
// turn it is (1 is the human) and the three players' scores in order.
struct Position {
    int tour;
    int solver;
    int scores[3];
};

// Start-up sets tour 1, player 1 and all scores to 0, so the position can be written only after
// the game has reached the human's turn; each value is narrowed to qint16 for GameState's fields.
void arrange(TestGame &t, const Position &p)
{
    t.startAndWaitForTurn();
    GameState &g = t.state();
    g.Tour = qint16(p.tour);
    g.CurrentPlayer = qint16(p.solver);
    g.Score1 = qint16(p.scores[0]);
    g.Score2 = qint16(p.scores[1]);
    g.Score3 = qint16(p.scores[2]);
}

} // namespace

// Lets Position serve as a QTest data column.
Q_DECLARE_METATYPE(Position)

class TestTours : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void solvingByLetters_data();
    void solvingByLetters();
    void sayingTheWord_data();
    void sayingTheWord();
    void wordLongerThanTheBoard_data();
    void wordLongerThanTheBoard();
    void nextTourStartsAfresh();
    void nothingHappensAfterTheEnd();
};

// In tours 1 and 2 a human solve leads on to the next tour, whose welcome the host speaks. In tour
// 3 the human wins only with more points than each rival: a tie with either, as 100 against 100,
// counts as outscored. A computer solve ends the game in every tour, even with the human 500
// points ahead, and the tour count still moves on after a computer solves in tour 1 or 2.
void TestTours::solvingByLetters_data()
{
    QTest::addColumn<Position>("position");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("tourAfter");
    QTest::addColumn<QString>("host"); // after a passage

    QTest::newRow("human, tour 1") << Position{1, 1, {0, 0, 0}} << QStringList{ToTour2} << 2
                                   << QStringLiteral("Добро пожаловать во второй тур");
    QTest::newRow("human, tour 2") << Position{2, 1, {0, 0, 0}} << QStringList{ToTour3} << 3
                                   << QStringLiteral("Добро пожаловать в третий тур");
    QTest::newRow("human, tour 3, ahead") << Position{3, 1, {101, 100, 100}} << QStringList{Won} << 3 << QString();
    QTest::newRow("human, tour 3, tied") << Position{3, 1, {100, 100, 50}} << QStringList{Outscored} << 3 << QString();
    QTest::newRow("human, tour 3, tied with third") << Position{3, 1, {100, 50, 100}} << QStringList{Outscored} << 3
                                                    << QString();
    QTest::newRow("human, tour 3, behind") << Position{3, 1, {0, 5, 0}} << QStringList{Outscored} << 3 << QString();
    QTest::newRow("second, tour 1") << Position{1, 2, {0, 0, 0}} << QStringList{LostEarly} << 2 << QString();
    QTest::newRow("third, tour 2") << Position{2, 3, {0, 0, 0}} << QStringList{LostEarly} << 3 << QString();
    QTest::newRow("second, tour 3, human ahead") << Position{3, 2, {500, 0, 0}} << QStringList{LostLast} << 3 << QString();
}

void TestTours::solvingByLetters()
{
    QFETCH(Position, position);
    QFETCH(QStringList, messages);
    QFETCH(int, tourAfter);
    QFETCH(QString, host);
    TestGame t(Cat);
    arrange(t, position);
    // Whoever solves names the letters as a computer player does.
    for (int letter : {LetterK, LetterO, LetterT})
        t.pressLetter(letter);

    QCOMPARE(t.screen.messages, messages);
    QCOMPARE(t.game.state().Tour, tourAfter);
    // An empty host marks an ending: the screen must close with exit status 0 and the game count
    // as ended. Otherwise the new tour opens with the human to play, the spin button enabled and
    // Timer1 counting toward the first prompt.
    const bool goesOn = !host.isEmpty();
    QCOMPARE(t.screen.closed(), !goesOn);
    QCOMPARE(t.game.ended(), !goesOn);
    if (goesOn) {
        QCOMPARE(t.screen.caption(Control::OrvoWords), host);
        QCOMPARE(t.game.state().CurrentPlayer, 1);
        QVERIFY(t.screen.isEnabled(Control::Command1));
        QVERIFY(t.game.timerOn(Control::Timer1));
    } else {
        QCOMPARE(t.screen.exitStatus(), 0);
    }
}

// The typed word must equal the board's word exactly: small letters, a trailing blank or a
// cancelled box, which hands back an empty string, all count as wrong and end the game at once,
// even in tour 3 with the human far ahead. A right word is first praised, then handled as a solve
// by letters would be.
void TestTours::sayingTheWord_data()
{
    QTest::addColumn<Position>("position");
    QTest::addColumn<QString>("typed"); // empty: the box is cancelled
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("right, tour 1") << Position{1, 1, {0, 0, 0}} << QStringLiteral("КОТ") << QStringList{Right, ToTour2};
    QTest::newRow("right, tour 2") << Position{2, 1, {0, 0, 0}} << QStringLiteral("КОТ") << QStringList{Right, ToTour3};
    QTest::newRow("right, tour 3, ahead") << Position{3, 1, {9, 1, 1}} << QStringLiteral("КОТ") << QStringList{Right, Won};
    QTest::newRow("right, tour 3, behind") << Position{3, 1, {100, 100, 50}} << QStringLiteral("КОТ")
                                           << QStringList{Right, Outscored};
    QTest::newRow("wrong") << Position{1, 1, {0, 0, 0}} << QStringLiteral("КИТ") << QStringList{Wrong};
    QTest::newRow("small letters") << Position{3, 1, {900, 0, 0}} << QStringLiteral("кот") << QStringList{Wrong};
    QTest::newRow("extra blank") << Position{2, 1, {0, 0, 0}} << QStringLiteral("КОТ ") << QStringList{Wrong};
    QTest::newRow("cancelled") << Position{1, 1, {0, 0, 0}} << QString() << QStringList{Wrong};
}

void TestTours::sayingTheWord()
{
    QFETCH(Position, position);
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    TestGame t(Cat);
    arrange(t, position);
    // onInput answers the input box with the row's text, whatever its prompt.
    t.screen.onInput = [&](const QString &) { return typed; };
    t.game.Command2_Click();
    // Command2_Click asks exactly once, with this prompt.
    QCOMPARE(t.screen.inputPrompts, QStringList{QStringLiteral("Введите слово ***БОЛЬШИМИ БУКВАМИ*** целиком!")});
    QCOMPARE(t.screen.messages, messages);
    // Only a passage to tour 2 or 3 keeps the window open; every other last message closes it with
    // status 0.
    const bool goesOn = messages.last() == ToTour2 || messages.last() == ToTour3;
    QCOMPARE(t.screen.closed(), !goesOn);
    if (!goesOn)
        QCOMPARE(t.screen.exitStatus(), 0);
}

void TestTours::wordLongerThanTheBoard_data()
{
    QTest::addColumn<QString>("typed"); // empty: the human names letters instead
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("the 14 cells opened") << QString() << QStringList{ToTour2};
    QTest::newRow("all 15 letters typed") << QStringLiteral("ВОДОНАГРЕВАТЕЛЬ") << QStringList{Right, ToTour2};
    QTest::newRow("the 14 shown letters typed") << QStringLiteral("ВОДОНАГРЕВАТЕЛ") << QStringList{Wrong};
}

// A 15-letter word shows its first 14 letters. Its last letter, Ь, stands nowhere
// else: opening the 14 cells solves the tour without it, yet a typed word needs it.
void TestTours::wordLongerThanTheBoard()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    const QString word = QStringLiteral("ВОДОНАГРЕВАТЕЛЬ");
    TestGame t(QStringLiteral("ТЕХНИКА ВОДОНАГРЕВАТЕЛЬ\r\n"));
    t.startAndWaitForTurn();
    // The board shows ВОДОНАГРЕВАТЕЛ in all 14 cells, every one closed.
    for (int n = 1; n <= 14; ++n) {
        QCOMPARE(t.screen.caption(Controls::cell(n)), QString(word[n - 1]));
        QCOMPARE(t.screen.backColour(Controls::cell(n)), CellColour::Black);
    }

    // Every distinct letter among the 14 shown is named in turn, each after its own spin to the
    // 25-point sector; letters already named are skipped, and before each press the cells of named
    // letters are white and the rest still black.
    if (typed.isEmpty()) {
        QString named;
        for (QChar letter : word.first(14)) {
            if (named.contains(letter))
                continue;
            // No message may appear before the last shown letter is named, so the tour is not
            // solved early.
            QVERIFY(t.screen.messages.isEmpty());
            for (int n = 1; n <= 14; ++n)
                QCOMPARE(t.screen.backColour(Controls::cell(n)),
                         named.contains(word[n - 1]) ? CellColour::White : CellColour::Black);
            // A hit keeps the turn with the human, so the spin button is back on before each spin.
            QVERIFY(t.screen.isEnabled(Control::Command1));
            QVERIFY(t.humanSpinsTo(3)); // 25 points
            QVERIFY(t.screen.isVisible(Control::Frame1));
            t.game.Letter_Click(Alphabet::indexOf(letter));
            named += letter;
        }
        // Points count per opened cell, not per letter: 14 cells at 25 points make 350, though
        // only 10 different letters were named.
        QCOMPARE(t.screen.caption(Control::PlayerScore), QString::number(14 * 25));
    } else {
        t.screen.onInput = [&](const QString &) { return typed; };
        t.game.Command2_Click();
    }

    QCOMPARE(t.screen.messages, messages);
    const bool goesOn = messages.last() == ToTour2;
    QCOMPARE(t.screen.closed(), !goesOn);
    if (goesOn)
        QCOMPARE(t.screen.caption(Control::OrvoWords), QStringLiteral("Добро пожаловать во второй тур"));
}

// The first tour's word comes from whichever record is drawn, so the test reads it from the state.
// After one spin to the 25-point sector the human names each of its letters once; Score2 is set to
// 7 to show that another player's score crosses into the next tour untouched.
void TestTours::nextTourStartsAfresh()
{
    TestGame t(QStringLiteral("ЖИВОТНОЕ КОТ\r\nПТИЦА СОВА\r\n"), 3);
    t.startAndWaitForTurn();
    QVERIFY(t.humanSpinsTo(3)); // 25 points
    GameState &g = t.state();
    g.Score2 = 7;
    const QString word = g.CurrentWord;
    // A letter that appears twice, as О in СОВА, is pressed only once.
    for (QChar letter : word)
        if (!g.LetterUsed(Alphabet::indexOf(letter)))
            t.pressLetter(Alphabet::indexOf(letter));
    QCOMPARE(g.Tour, 2);
    // 25 points for each letter of the word: КОТ would give 75, СОВА 100.
    QCOMPARE(g.Score1, 25 * word.size());
    QCOMPARE(g.Score2, 7);
    QCOMPARE(t.screen.caption(Control::PlayerScore), QString::number(25 * word.size()));
    QCOMPARE(t.screen.caption(Control::P2score), QStringLiteral("7"));
    // The new tour frees every letter and enables its button again, and closes as many cells as
    // the new word has letters.
    for (int i = 1; i <= Alphabet::Size; ++i) {
        QVERIFY(!g.LetterUsed(i));
        QVERIFY(t.screen.isEnabled(Controls::letterButton(i)));
    }
    int closed = 0;
    for (int n = 1; n <= 14; ++n)
        closed += t.screen.backColour(Controls::cell(n)) == CellColour::Black;
    QCOMPARE(closed, g.CurrentWord.size());
    // The welcome stays until the prompt two seconds later.
    t.screen.advance(1999);
    QVERIFY(t.screen.caption(Control::OrvoWords).startsWith(QStringLiteral("Добро пожаловать")));
    t.screen.advance(1);
    QCOMPARE(t.screen.caption(Control::OrvoWords), QStringLiteral("Первый игрок, вращайте барабан"));
}

// traceHash fingerprints everything the screen has been told; after the game has ended, a minute
// of timers and a call of every input handler must leave it unchanged.
void TestTours::nothingHappensAfterTheEnd()
{
    TestGame t(Cat);
    t.startAndWaitForTurn();
    t.game.Command2_Click(); // cancelled: the game ends
    QVERIFY(t.screen.closed());
    const quint64 hash = t.screen.traceHash();
    t.screen.advance(60000);
    t.game.Command1_Click();
    t.game.Command2_Click();
    t.game.Letter_Click(LetterK);
    t.game.Label1_DblClick();
    t.game.hurry();
    QCOMPARE(t.screen.traceHash(), hash);
}

QTEST_GUILESS_MAIN(TestTours)
#include "tst_tours.moc"

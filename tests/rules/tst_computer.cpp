// The computer players' choice of a letter.
#include "testgame.h"

#include "alphabet.h"
#include "computerchoice.h"
#include "random.h"

#include <QTest>

#include <cmath>

namespace {

// Marks every alphabet letter as used except those that appear in free. Characters of free that
// are not alphabet capitals are never looked at, since the loop only walks indices 1 to
// Alphabet::Size. An empty free marks all of them used: for example, "АН" leaves just the indices
// of А and Н unmarked.
LetterFlags usedExcept(QStringView free)
{
    LetterFlags used;
    for (int i = 1; i <= Alphabet::Size; ++i)
        used(i) = !free.contains(Alphabet::capital(i));
    return used;
}

} // namespace

class TestComputer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosesOnlyQualifyingLettersEvenly_data();
    void choosesOnlyQualifyingLettersEvenly();
    void neverChoosesANamedLetter();
    void namesNothingWhenEveryLetterIsNamed();
    void announcesTheLetterThenNamesIt();
    void plusSectorAlwaysHits();
    void knowsTheWordHalfTheTime_data();
    void knowsTheWordHalfTheTime();
    void noLetterLeftPassesTheTurn();
};

void TestComputer::choosesOnlyQualifyingLettersEvenly_data()
{
    QTest::addColumn<bool>("sure");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("free");     // letters not yet named
    QTest::addColumn<QString>("expected"); // what may come out, each about as often
    const QString all = QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    // КАРАВАН holds А three times but is expected to give only five letters, К, А, Р, В and Н,
    // each about equally often. So the sure choice picks among distinct letters, not among cells.
    QTest::newRow("sure, each letter of the word once")
        << true << QStringLiteral("КАРАВАН") << all << QStringLiteral("КАРВН");
    QTest::newRow("sure, named letters left out")
        << true << QStringLiteral("КАРАВАН") << QStringLiteral("АНЯ") << QStringLiteral("АН");
    // None of К, О or Т is free, so the sure choice falls back to the blind one over the free
    // letters.
    QTest::newRow("sure, nothing of the word left: blind")
        << true << QStringLiteral("КОТ") << QStringLiteral("АБЯ") << QStringLiteral("АБЯ");
    QTest::newRow("sure, letter beyond the board counts")
        << true << QStringLiteral("АБВГДЕЖЗИЙКЛМНЯ") << QStringLiteral("ЯЮ") << QStringLiteral("Я");
    QTest::newRow("blind, any letter") << false << QStringLiteral("КОТ") << all << all;
    // Ё is given as free but is not expected to come out, so only Я and Ж remain.
    QTest::newRow("blind, only free letters")
        << false << QStringLiteral("КОТ") << QStringLiteral("ЁЯЖ") << QStringLiteral("ЯЖ");
}

void TestComputer::choosesOnlyQualifyingLettersEvenly()
{
    QFETCH(bool, sure);
    QFETCH(QString, word);
    QFETCH(QString, free);
    QFETCH(QString, expected);
    const LetterFlags used = usedExcept(free);
    Random rng(99);
    QMap<QChar, int> drawn;
    // One thousand draws per expected letter, so each letter's count averages 1000. The bounds 850
    // to 1150 allow a 15 percent drift either way.
    const int draws = 1000 * int(expected.size());
    for (int i = 0; i < draws; ++i) {
        const int index = chooseComputerLetter(sure, used, word, rng);
        QVERIFY(index >= 1 && index <= 32);
        ++drawn[Alphabet::capital(index)];
    }
    // Together with the lower bound checked below, an equal count of distinct letters means
    // nothing outside expected was drawn.
    QCOMPARE(drawn.size(), expected.size());
    for (QChar letter : expected)
        QVERIFY2(drawn.value(letter) > 850 && drawn.value(letter) < 1150, qPrintable(QString(letter)));
}

void TestComputer::neverChoosesANamedLetter()
{
    Random rng(5);
    // Each round marks a letter used three times in four and then frees one random letter, so at
    // least one letter is always free. The sure flag is a coin flip as well. A result of 0, or any
    // used letter, fails.
    for (int round = 0; round < 2000; ++round) {
        LetterFlags used;
        for (int i = 1; i <= 32; ++i)
            used(i) = rng.below(4) != 0;
        used(int(rng.below(32)) + 1) = false;
        const int index = chooseComputerLetter(rng.below(2) == 0, used, u"МОЛОКО", rng);
        QVERIFY(index >= 1 && !used(index));
    }
}

void TestComputer::namesNothingWhenEveryLetterIsNamed()
{
    Random rng(1);
    // With every letter named, both the sure and the blind choice return 0 instead of an index.
    QCOMPARE(chooseComputerLetter(true, usedExcept(u""), u"КОТ", rng), 0);
    QCOMPARE(chooseComputerLetter(false, usedExcept(u""), u"КОТ", rng), 0);
}

// Player 3 spins with only О left free. The host's caption is recorded at the moment the box
// opens, and it must still be the sector's sentence. The verdict is shown only after the box
// closes. КОШКА has one О, so Score3 gains 15 for sector 2. The player keeps the turn, the О
// button goes off, and the spin button stays off while Timer1 runs.
void TestComputer::announcesTheLetterThenNamesIt()
{
    TestGame t(QStringLiteral("ЖИВОТНОЕ КОШКА\r\n"));
    t.startWithPlayer(3);
    t.state().LetterUsed = usedExcept(u"О");
    QStringList hostDuringBox;
    t.screen.onMessage = [&](const QString &) { hostDuringBox.append(t.screen.caption(Control::OrvoWords)); };
    QVERIFY(t.finishSpinOn(2));
    QCOMPARE(t.screen.messages, QStringList{QStringLiteral("3й игрок назвал букву О")});
    QCOMPARE(hostDuringBox, QStringList{QStringLiteral("15 очков на барабане, буква?")});
    QVERIFY(!t.screen.isEnabled(Controls::letterButton(15)));
    QCOMPARE(t.game.state().Score3, 15);
    QCOMPARE(t.game.state().CurrentPlayer, 3);
    QCOMPARE(t.screen.caption(Control::OrvoWords), QStringLiteral("Браво! Есть такая буква"));
    QVERIFY(t.game.timerOn(Control::Timer1));
    QVERIFY(!t.screen.isEnabled(Control::Command1));
}

// Over 200 seeds, the second player on the Plus sector always gets the hit verdict and keeps the
// turn. PlusActive stays false because it belongs to the human's cell pick.
void TestComputer::plusSectorAlwaysHits()
{
    for (quint32 seed = 1; seed <= 200; ++seed) {
        TestGame t(QStringLiteral("ЖИВОТНОЕ КОШКА\r\n"), seed);
        t.startWithPlayer(2);
        QVERIFY(t.finishSpinOn(7));
        QCOMPARE(t.screen.caption(Control::OrvoWords), QStringLiteral("Браво! Есть такая буква"));
        QCOMPARE(t.game.state().CurrentPlayer, 2);
        QVERIFY(!t.game.state().PlusActive);
    }
}

void TestComputer::knowsTheWordHalfTheTime_data()
{
    QTest::addColumn<int>("sector");
    // Sectors that let a computer player name a letter: points, prize and doubling.
    QTest::newRow("points") << 2;
    QTest::newRow("prize") << 1;
    QTest::newRow("doubling") << 11;
}

// The word is the single letter Я: the sure choice always names it, the blind
// choice once in 32 times, so with a fair coin Я comes out in a share
// p = 1/2 + 1/64 of the games. The bound is six standard deviations of that
// binomial count either way: a fair player falls outside it by chance about once
// in 500 million runs, whatever the seeds, while one that never chose sure (Я in
// about 1/32 of the games) or always did (in all) lies over 40 of them away.
void TestComputer::knowsTheWordHalfTheTime()
{
    QFETCH(int, sector);
    const int games = 2000;
    const double p = 0.5 + 0.5 / Alphabet::Size;
    const double mean = games * p;
    const double spread = 6 * std::sqrt(games * p * (1 - p));
    const QString namedYa = QStringLiteral("2й игрок назвал букву Я");
    int named = 0;
    for (quint32 seed = 1; seed <= games; ++seed) {
        // With these numbers the mean is 2000 × 0.515625 = 1031.25, the standard deviation is
        // about 22.35 and the spread is about 134.1. So between roughly 898 and 1165 games out of
        // 2000 must name Я.
        TestGame t(QStringLiteral("МЕСТОИМЕНИЕ Я\r\n"), seed);
        t.startWithPlayer(2);
        QVERIFY(t.finishSpinOn(sector));
        QVERIFY(!t.screen.messages.isEmpty());
        // The first box of each game is the computer's named letter, and only an exact match with
        // Я is counted.
        named += t.screen.messages.first() == namedYa;
    }
    QVERIFY2(std::abs(named - mean) < spread,
             qPrintable(QStringLiteral("Я named in %1 of %2 games, expected %3 ± %4")
                            .arg(named).arg(games).arg(mean).arg(spread)));
}

// Everything is already named, so player 2 on sector 3 opens no box. The host announces the miss,
// and the turn passes to player 3 with Timer1 running.
void TestComputer::noLetterLeftPassesTheTurn()
{
    TestGame t(QStringLiteral("ЖИВОТНОЕ КОШКА\r\n"));
    t.startWithPlayer(2);
    t.state().LetterUsed = usedExcept(u"");
    QVERIFY(t.finishSpinOn(3));
    QVERIFY(t.screen.messages.isEmpty());
    QCOMPARE(t.screen.caption(Control::OrvoWords), QStringLiteral("Нет такой буквы, переход хода"));
    QCOMPARE(t.game.state().CurrentPlayer, 3);
    QVERIFY(t.game.timerOn(Control::Timer1));
}

QTEST_GUILESS_MAIN(TestComputer)
#include "tst_computer.moc"

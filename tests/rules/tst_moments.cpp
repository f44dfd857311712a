// What the human may do now: every click and key the window can cause, tried in
// every moment of a game. One out of its moment (a late click, a stray key, a cell
// clicked off the Plus sector) is refused and changes nothing; so is every one that
// arrives while a box is open; the others are taken.
#include "testgame.h"
#include "windowevents.h"

#include <QTest>

#include <functional>

namespace {

const QString Cat = QStringLiteral("ЖИВОТНОЕ КОШКА\r\n");
constexpr int LetterK = 11;

using Kind = WindowEvent::Kind;
using Reach = std::function<void(TestGame &)>;

struct Row {
    const char *name;
    Reach reach;
    Moment moment;
    QList<Kind> taken; // a letter: any letter not yet named
};

QList<Row> rows()
{
    return {
        {"greeting, before the hand-over", [](TestGame &t) { t.game.Form_Load(); t.screen.advance(2500); },
         Moment::Nothing, {Kind::DoubleClick}},
        {"the human's buttons", [](TestGame &t) { t.startAndWaitForTurn(); },
         Moment::SpinOrSay, {Kind::Spin, Kind::SayWord, Kind::DoubleClick}},
        {"the human's spin",
         [](TestGame &t) {
             t.startAndWaitForTurn();
             t.game.Command1_Click();
             t.screen.advance(500);
         },
         Moment::Nothing, {Kind::DoubleClick}},
        {"a computer player's spin", [](TestGame &t) { t.startWithPlayer(2); t.screen.advance(500); },
         Moment::Nothing, {Kind::DoubleClick}},
        {"the letter panel, К named",
         [](TestGame &t) {
             t.startAndWaitForTurn();
             t.humanSpinsTo(2);
             t.game.Letter_Click(LetterK);
             t.humanSpinsTo(2);
         },
         Moment::NameLetter, {Kind::Letter, Kind::DoubleClick}},
        {"the prize choice", [](TestGame &t) { t.startAndWaitForTurn(); t.humanSpinsTo(1); },
         Moment::PrizeChoice, {Kind::TakePrize, Kind::PlayOn, Kind::DoubleClick}},
        {"the Plus sector", [](TestGame &t) { t.startAndWaitForTurn(); t.humanSpinsTo(7); },
         Moment::OpenCell, {Kind::Cell, Kind::DoubleClick}},
        {"the end",
         [](TestGame &t) {
             t.startAndWaitForTurn();
             t.game.Command2_Click(); // cancelled: a wrong word
         },
         Moment::Nothing, {}},
    };
}

} // namespace

Q_DECLARE_METATYPE(Reach)
Q_DECLARE_METATYPE(Moment)
Q_DECLARE_METATYPE(QList<Kind>)

class TestMoments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyEventInEveryMoment_data();
    void everyEventInEveryMoment();
    void nothingRunsInsideABox();
    void theWindowLoadsOnce();
};

void TestMoments::everyEventInEveryMoment_data()
{
    QTest::addColumn<Reach>("reach");
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<QList<Kind>>("taken");
    for (const Row &row : rows())
        QTest::newRow(row.name) << row.reach << row.moment << row.taken;
}

void TestMoments::everyEventInEveryMoment()
{
    QFETCH(Reach, reach);
    QFETCH(Moment, moment);
    QFETCH(QList<Kind>, taken);
    for (const WindowEvent &event : allWindowEvents()) {
        TestGame t(Cat);
        reach(t);
        QCOMPARE(int(t.game.moment()), int(moment));
        const bool takes = taken.contains(event.kind)
            && !(event.kind == Kind::Letter && t.game.state().LetterUsed(event.number));
        const GameState before = t.game.state();
        const quint64 shown = t.screen.traceHash();
        const Game::Handled handled = event.deliver(t.game);
        QVERIFY2(handled == (takes ? Game::Handled::Accepted : Game::Handled::Refused), qPrintable(event.name()));
        if (!takes) {
            QVERIFY2(t.game.state() == before, qPrintable(event.name()));
            QVERIFY2(t.screen.traceHash() == shown, qPrintable(event.name()));
        }
    }
}

// While a box is open its handler waits for it: nothing the human does elsewhere may
// run a handler inside that one, nor may a hurry, in any moment.
void TestMoments::nothingRunsInsideABox()
{
    for (const Row &row : rows()) {
        TestGame t(Cat);
        row.reach(t);
        if (t.game.ended())
            continue;
        QStringList taken;
        t.screen.onMessage = [&](const QString &) {
            QVERIFY(t.game.boxOpen());
            const GameState before = t.game.state();
            const quint64 shown = t.screen.traceHash();
            for (const WindowEvent &event : allWindowEvents()) {
                if (event.deliver(t.game) == Game::Handled::Accepted)
                    taken.append(event.name());
            }
            if (t.game.hurry() == Game::Handled::Accepted)
                taken.append(QStringLiteral("hurry"));
            QVERIFY(t.game.state() == before);
            QCOMPARE(t.screen.traceHash(), shown);
        };
        QCOMPARE(t.game.Label1_DblClick(), Game::Handled::Accepted);
        QVERIFY2(taken.isEmpty(), qPrintable(QString::fromUtf8(row.name) + QStringLiteral(": ") + taken.join(QStringLiteral(", "))));
        QVERIFY(!t.game.boxOpen());
    }
}

void TestMoments::theWindowLoadsOnce()
{
    TestGame t(Cat);
    QCOMPARE(t.game.Form_Load(), Game::Handled::Accepted);
    t.screen.advance(3000);
    const GameState before = t.game.state();
    const quint64 shown = t.screen.traceHash();
    QCOMPARE(t.game.Form_Load(), Game::Handled::Refused);
    QVERIFY(t.game.state() == before);
    QCOMPARE(t.screen.traceHash(), shown);
}

QTEST_GUILESS_MAIN(TestMoments)
#include "tst_moments.moc"

// A box opened during a computer player's spin holds the turn's time, and only holds
// it: however often the player opens the double-click's box on the first cell while
// the drum turns, the turn that follows the stop comes as it would have. Real timers,
// so the waits are generous.
#include "sectors.h"
#include "studio.h"
#include "testgame.h"
#include "texts.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>

namespace {

constexpr int PlusSector = 7;
constexpr int FigSector = 5;
constexpr int FifteenSector = 2;

struct Fixture {
    Fixture()
        : studio(WordBase::fromBytes(QStringEncoder("windows-1251").encode(u"ЖИВОТНОЕ КОШКА\r\n")), 5)
    {
        studio.load();
        studio.show();
        window.activateWindow();
    }

    QString host() const { return static_cast<QLabel *>(window.control(Control::OrvoWords))->text(); }
    GameState &state() { return GameStateAccess::of(game); }

    Studio studio;
    MainWindow &window = studio.window();
    Game &game = studio.game();
};

// The player who will not wait: every 0.6 s, while no box is up and `keepOpening`
// holds, a double-click on the first cell; each box is answered with OK 0.15 s after it
// came up, whichever box it is.
struct ImpatientPlayer {
    ImpatientPlayer(Fixture &f, std::function<bool()> keepOpening)
    {
        QObject::connect(&opener, &QTimer::timeout, [&f, keepOpening, this] {
            if (!QApplication::activeModalWidget() && keepOpening()) {
                ++doubleClicks;
                QTest::mouseDClick(f.window.control(Control::Label1), Qt::LeftButton);
            }
        });
        QObject::connect(&closer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                openFor.invalidate();
                return;
            }
            if (!openFor.isValid())
                openFor.start();
            else if (openFor.elapsed() >= 150) {
                texts.append(box->text());
                openFor.invalidate();
                box->button(QMessageBox::Ok)->click();
            }
        });
        opener.start(600);
        closer.start(20);
    }

    QTimer opener;
    QTimer closer;
    QElapsedTimer openFor;
    int doubleClicks = 0;
    QStringList texts;
};

// Real time, however long the boxes opened meanwhile keep each wait.
bool waitFor(const std::function<bool()> &done, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(20);
    return done();
}

} // namespace

class TestBoxesDuringSpin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theNextTurnComes_data();
    void theNextTurnComes();
};

void TestBoxesDuringSpin::theNextTurnComes_data()
{
    QTest::addColumn<int>("spinner");
    QTest::addColumn<int>("sector");
    QTest::addColumn<bool>("wordsLettersNamed"); // so that whatever it names misses
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("next");

    // On the Plus sector a computer player names a letter of the word.
    QTest::newRow("right letter") << 2 << PlusSector << false << Texts::text(Texts::LetterFound) << 2;
    QTest::newRow("missed letter") << 2 << FifteenSector << true << Texts::text(Texts::LetterMissing) << 3;
    QTest::newRow("passing sector") << 2 << FigSector << false << Sectors::sentence(FigSector) << 3;
    QTest::newRow("to the human") << 3 << FigSector << false << Sectors::sentence(FigSector) << 1;
}

void TestBoxesDuringSpin::theNextTurnComes()
{
    QFETCH(int, spinner);
    QFETCH(int, sector);
    QFETCH(bool, wordsLettersNamed);
    QFETCH(QString, verdict);
    QFETCH(int, next);
    static constexpr const char16_t *Prompts[] = {Texts::PromptPlayer1, Texts::PromptPlayer2, Texts::PromptPlayer3};

    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.state().CurrentPlayer = qint16(spinner); // the first prompt goes to this computer player
    if (wordsLettersNamed) {
        for (QChar letter : QStringLiteral("КОША"))
            f.state().LetterUsed(Alphabet::indexOf(letter)) = true;
    }
    QVERIFY(waitFor([&] { return f.host() == Texts::text(Prompts[spinner - 1]); }, 10000));
    f.state().SpinTarget = qint16(sector);

    // At rest the drum shows the sector it stopped on.
    const auto turning = [&] { return f.state().SpinStep != 0 || f.state().DrumFrame != sector; };
    ImpatientPlayer player(f, turning);
    QVERIFY(waitFor([&] { return !turning(); }, 60000));
    QVERIFY2(player.doubleClicks >= 5, qPrintable(QString::number(player.doubleClicks)));

    QVERIFY(waitFor([&] { return f.host() == verdict; }, 10000));
    QVERIFY2(waitFor([&] { return f.host() == Texts::text(Prompts[next - 1]); }, 10000), qPrintable(f.host()));
    if (next == 1) {
        QVERIFY(waitFor([&] { return f.window.control(Control::Command1)->isEnabled(); }, 10000));
    } else {
        const Control restingOn = f.window.shownPicture(Control::Baraban);
        QVERIFY(waitFor([&] { return f.window.shownPicture(Control::Baraban) != restingOn; }, 10000));
    }
    QVERIFY(!f.game.ended());
}

QTEST_MAIN(TestBoxesDuringSpin)
#include "tst_boxesduringspin.moc"

// Hurrying on the real window: Escape or a click on the drum brings at once what the
// clock would have brought, up to the human's next move or the next box, and does
// nothing while the game waits for the human. Real timers: the waits are generous.
#include "fakestudio.h"
#include "screenlog.h"
#include "sectors.h"
#include "studio.h"
#include "testgame.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>

namespace {

const QString Cat = QStringLiteral("ЖИВОТНОЕ КОШКА\r\n");
constexpr quint32 Seed = 7;

QByteArray catBase()
{
    return QStringEncoder("windows-1251").encode(Cat);
}

// The real window with its game, every operation of the game on it logged.
struct Fixture {
    Fixture()
        : studio(WordBase::fromBytes(catBase()), Seed, [this](MainWindow &w) {
            auto traced = std::make_unique<TracingScreen>(w);
            traced->tracing = true;
            log = traced.get();
            return traced;
        })
    {
        studio.load();
        studio.show();
        window.activateWindow();
    }

    bool spinning() const { return game.timerOn(Control::BarRotate); }
    QString host() const { return static_cast<QLabel *>(window.control(Control::OrvoWords))->text(); }
    void escape() { QTest::keyClick(&window, Qt::Key_Escape); }
    void clickDrum() { QTest::mouseClick(window.control(Control::Baraban), Qt::LeftButton); }

    TracingScreen *log = nullptr;
    Studio studio;
    MainWindow &window = studio.window();
    Game &game = studio.game();
};

// Closes every message box as it comes up, noting when and what the host said then.
struct BoxCloser {
    BoxCloser()
    {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (firstAfterMs < 0)
                firstAfterMs = clock.elapsed();
            texts.append(box->text());
            if (onBox)
                onBox();
            box->button(QMessageBox::Ok)->click();
        });
        poll.start(5);
        clock.start();
    }
    QTimer poll;
    QElapsedTimer clock;
    qint64 firstAfterMs = -1;
    QStringList texts;
    std::function<void()> onBox;
};

// Each control's own operations, in order: what the order between two timers due at
// the same moment cannot change.
QMap<QString, QStringList> perControl(const QStringList &trace)
{
    QMap<QString, QStringList> out;
    for (const QString &line : trace)
        out[line.section(u' ', 1, 1)].append(line);
    return out;
}

QStringList upToFirstBox(const QStringList &trace)
{
    const qsizetype box = trace.indexOf(QRegularExpression(QStringLiteral("^message ")));
    return box < 0 ? trace : trace.first(box + 1);
}

} // namespace

class TestHurrying : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escapeBringsAComputerTurnAtOnce();
    void theHumansMomentsAreLeftAlone();
    void aHeldEscapeHurriesOnce();
    void theDrumTellsHowToHurry();
};

// The second player's spin, hurried at once: its sector's sentence and its letter's
// box come within half a second, and the game is the one the clock would have made.
void TestHurrying::escapeBringsAComputerTurnAtOnce()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    GameStateAccess::of(f.game).CurrentPlayer = 2; // the first prompt goes to the second player
    QTRY_VERIFY_WITH_TIMEOUT(f.spinning(), 30000);
    const int sector = 2; // 15 points: the letter's box follows
    GameStateAccess::of(f.game).SpinTarget = sector;

    BoxCloser closer;
    QString hostAtBox;
    closer.onBox = [&] { hostAtBox = f.host(); };
    f.escape();
    QVERIFY(closer.firstAfterMs >= 0);
    QVERIFY2(closer.firstAfterMs < 500, qPrintable(QString::number(closer.firstAfterMs)));
    QCOMPARE(hostAtBox, Sectors::sentence(sector));
    QVERIFY(closer.texts.value(0).startsWith(QStringLiteral("2й игрок назвал букву ")));

    // The drum rests as it would have; the turn cycle takes up the next prompt.
    QCOMPARE(f.game.state().DrumFrame, sector);
    QCOMPARE(f.game.state().SpinStep, 0);
    QVERIFY(!f.spinning());
    QCOMPARE(f.game.timerInterval(Control::BarRotate), 300);
    QVERIFY(f.game.timerOn(Control::Timer1));
    QCOMPARE(f.window.shownPicture(Control::Baraban), Controls::drumPicture(sector));

    // The same game on the clock alone, never hurried.
    FakeStudio plain(WordBase::fromBytes(catBase()), Seed);
    plain.screen.tracing = true;
    plain.game.Form_Load();
    GameStateAccess::of(plain.game).CurrentPlayer = 2;
    QVERIFY(plain.screen.advanceUntil([&] { return plain.game.timerOn(Control::BarRotate); }, 30000));
    GameStateAccess::of(plain.game).SpinTarget = sector;
    QVERIFY(plain.screen.advanceUntil([&] { return !plain.screen.messages.isEmpty(); }, 30000));
    QCOMPARE(perControl(upToFirstBox(f.log->trace)), perControl(upToFirstBox(plain.screen.trace)));

    // Afterwards the clock goes on as usual: the next prompt comes by itself.
    QTRY_VERIFY_WITH_TIMEOUT(f.host().endsWith(QStringLiteral("вращайте барабан")), 30000);
}

void TestHurrying::theHumansMomentsAreLeftAlone()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QTRY_VERIFY_WITH_TIMEOUT(f.game.moment() == Moment::SpinOrSay, 30000);
    auto leftAlone = [&f] {
        const GameState before = f.game.state();
        const qsizetype shown = f.log->trace.size();
        f.escape();
        f.clickDrum();
        QVERIFY(f.game.state() == before);
        QCOMPARE(f.log->trace.size(), shown);
    };
    leftAlone();

    // The human's own spin may be hurried too: it stops on its sector at once, and
    // the letter panel waits for him.
    QTest::mouseClick(f.window.control(Control::Command1), Qt::LeftButton);
    QVERIFY(f.spinning());
    GameStateAccess::of(f.game).SpinTarget = 2;
    f.clickDrum();
    QVERIFY(!f.spinning());
    QCOMPARE(f.game.moment(), Moment::NameLetter);
    QCOMPARE(f.host(), Sectors::sentence(2));
    QVERIFY(f.window.control(Control::Frame1)->isVisible());
    leftAlone();
}

// An Escape held down hurries once; its repeats would close the box that comes up.
void TestHurrying::aHeldEscapeHurriesOnce()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    GameStateAccess::of(f.game).CurrentPlayer = 2;
    QTRY_VERIFY_WITH_TIMEOUT(f.spinning(), 30000);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&f.window, &repeat);
    QVERIFY(f.spinning());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestHurrying::theDrumTellsHowToHurry()
{
    Fixture f;
    const QString hint = QStringLiteral("Щёлкните по барабану или нажмите Esc, чтобы не ждать");
    QWidget *drum = f.window.control(Control::Baraban);
    QCOMPARE(drum->toolTip(), hint);
    QCOMPARE(QAccessible::queryAccessibleInterface(drum)->text(QAccessible::Description), hint);
}

QTEST_MAIN(TestHurrying)
#include "tst_hurrying.moc"

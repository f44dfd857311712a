// The drum's pace in the real event loop: the game's window and rules built by
// Studio as in the game, played by a stand-in human who spins whenever Command1 is
// his, while every step of the drum is timed against the interval in force.
//
//   vertigrad-bench-drum [--spins N] [--seed S] [--ticks] [--slow-events MS]
//
// A step is timed when the game gives Baraban its next picture (a screen between the
// game and the window sees it), early in the tick's handler. The gap to the next step
// is held against BarRotate's interval at that moment: the handler sets it before
// the picture, and it is the one the next step is due after. The gap from a spin's
// start to its first picture, and a gap during which a box was open (a box holds the
// drum), are left out. Spins of the computer players count as well as the human's.
//
// On a busy machine a tick is late because another process had the CPU, not because
// of the game: the time the main thread sat runnable in the kernel's run queue
// during a gap (/proc/thread-self/schedstat) tells the two apart. A gap counts as
// disturbed when the thread waited there over DisturbedWaitMs during it or during
// the gap before (a late tick shortens the next gap of a steady timer).
//
// A tick late with no wait in the run queue was held up by the game's own work in
// the event loop: --slow-events names every event that took longer than MS to handle,
// with its time, so a late tick can be laid beside what ran when it was due.
//
// What a drum picture costs to make and show: the main thread's CPU time (not the
// wall clock, so another process cannot inflate it) for each tick's handler and for
// the window's repaint that follows it (the backing store's sync, where the boxes are
// painted and the pixels sent to the X server), added up per tick.
//
// Prints one "tick AT INTERVAL GAP RUNQUEUE_WAIT" line per gap and one "cpu TICK_MS
// PAINT_MS" line per tick with --ticks (AT in ms since the start), then a summary and
// one "result ..." line for bench/measure.py.
#include "alphabet.h"
#include "game.h"
#include "librarysound.h"
#include "startup.h"
#include "studio.h"
#include "studiosound.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>

namespace {

// A person takes a moment to see the button come alive, and to read a box.
constexpr int HumanDelayMs = 150;
constexpr int BoxReadMs = 50;
// Past this a game is stuck, not slow.
constexpr qint64 WallLimitMs = 30 * 60 * 1000;
constexpr double DisturbedWaitMs = 1.0;

qint64 threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The CPU a drum picture costs: its tick's handler and the repaint after it.
struct PictureCost {
    double tickMs;
    double paintMs; // 0 when the next tick came first
};

// Times every event the main thread handles, outermost ones only: slow ones when
// asked to, and the drum's ticks and the repaints that follow them.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    double slowMs = -1; // off
    QElapsedTimer clock;
    const QObject *gameClock = nullptr;
    bool drumStepped = false; // set by the screen when a tick shows a drum picture
    QList<PictureCost> pictureCosts;
    int ticksWithBox = 0;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0) {
            if (event->type() == QEvent::Show && qobject_cast<QDialog *>(receiver))
                m_boxOpened = true;
            return QApplication::notify(receiver, event);
        }
        ++m_depth;
        m_boxOpened = false;
        const qint64 start = clock.nsecsElapsed();
        const qint64 cpuStart = threadCpuNs();
        const QEvent::Type type = event->type(); // the event may be gone afterwards
        const bool clockTick = receiver == gameClock && type == QEvent::Timer;
        if (clockTick)
            drumStepped = false;
        const QByteArray what = slowMs < 0 ? QByteArray()
                                           : QByteArray(receiver->metaObject()->className()) + '/'
                + receiver->objectName().toLatin1();
        const bool handled = QApplication::notify(receiver, event);
        const double cpuMs = double(threadCpuNs() - cpuStart) / 1e6;
        const double ms = double(clock.nsecsElapsed() - start) / 1e6;
        --m_depth;
        if (clockTick && drumStepped) {
            if (m_tickCpuMs >= 0)
                pictureCosts.append({m_tickCpuMs, 0});
            m_tickCpuMs = -1;
            // A tick that stops the drum may open a box (a computer player's letter):
            // its CPU is then the box's, shown and read, not the picture's.
            if (m_boxOpened)
                ++ticksWithBox;
            else
                m_tickCpuMs = cpuMs;
        } else if (type == QEvent::UpdateRequest && m_tickCpuMs >= 0) {
            pictureCosts.append({m_tickCpuMs, cpuMs});
            m_tickCpuMs = -1;
        }
        if (slowMs >= 0 && ms > slowMs)
            std::printf("event %.3f type %d %s took %.3f ms\n", double(start) / 1e6, int(type), what.constData(), ms);
        return handled;
    }

    // A tick whose repaint never came (the game ended on it) counts alone.
    void endOfGame()
    {
        if (m_tickCpuMs >= 0)
            pictureCosts.append({m_tickCpuMs, 0});
        m_tickCpuMs = -1;
        gameClock = nullptr;
    }

private:
    int m_depth = 0;
    bool m_boxOpened = false;
    double m_tickCpuMs = -1; // a tick waiting for its repaint
};

struct Gap {
    double atMs; // the later tick, since the program started
    int intervalMs;
    double gapMs;
    double waitMs; // in the run queue during the gap
    bool disturbed;
};

// Nanoseconds this thread has spent runnable but not running, since it started.
qint64 runQueueWaitNs()
{
    long long running = 0;
    long long waiting = 0;
    if (FILE *f = std::fopen("/proc/thread-self/schedstat", "r")) {
        if (std::fscanf(f, "%lld %lld", &running, &waiting) != 2)
            waiting = 0;
        std::fclose(f);
    }
    return waiting;
}

struct Tally {
    QElapsedTimer since;
    QList<Gap> gaps;
    int spins = 0;
    int humanSpins = 0;
};

// Plays one game in the running event loop and times its drum.
class DrumWatch : public QObject
{
public:
    DrumWatch(TimedApplication &app, MainWindow &window, Game &game, Tally &tally, int spinsWanted, quint32 seed)
        : m_app(app)
        , m_window(window)
        , m_game(game)
        , m_tally(tally)
        , m_spinsWanted(spinsWanted)
        , m_rng(seed)
    {
        m_clock.start();
        // Connected after the window's own: this runs once the game has had its time.
        connect(window.clockTimer(), &QTimer::timeout, this, &DrumWatch::afterTime);
        // A filter on the application sees every box that opens.
        qApp->installEventFilter(this);
    }

    bool finished() const { return m_finished; }

    // The game shows the drum's next picture.
    void drumStep()
    {
        m_app.drumStepped = true;
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 wait = runQueueWaitNs();
        if (!m_spinning) {
            m_spinning = true;
            m_previousWaitMs = 0;
            if (m_game.state().CurrentPlayer == 1)
                ++m_tally.humanSpins;
        } else if (m_lastTickNs >= 0) {
            const double waitMs = double(wait - m_lastWaitNs) / 1e6;
            m_tally.gaps.append({m_tally.since.nsecsElapsed() / 1e6, m_intervalMs, double(now - m_lastTickNs) / 1e6,
                                 waitMs, waitMs > DisturbedWaitMs || m_previousWaitMs > DisturbedWaitMs});
            m_previousWaitMs = waitMs;
        }
        m_lastTickNs = now;
        m_lastWaitNs = wait;
        m_intervalMs = m_game.timerInterval(Control::BarRotate);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QDialog *>(watched)) {
                // A box holds the drum: no gap across it.
                m_lastTickNs = -1;
                QTimer::singleShot(BoxReadMs, box, [this, box] {
                    box->accept();
                    scheduleAct(HumanDelayMs);
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A spin ends, or the turn cycle hands over: the human may have something to do.
    void afterTime()
    {
        if (m_spinning && !m_game.timerOn(Control::BarRotate)) {
            m_spinning = false;
            m_lastTickNs = -1;
            if (++m_tally.spins >= m_spinsWanted) {
                m_finished = true;
                QCoreApplication::exit(0);
                return;
            }
        }
        scheduleAct(HumanDelayMs);
    }

    void scheduleAct(int delayMs)
    {
        QTimer::singleShot(delayMs, this, &DrumWatch::act);
    }

    bool shown(Control c) const { return m_window.control(c)->isVisible(); }
    bool enabled(Control c) const { return m_window.control(c)->isEnabled(); }
    void click(Control c) { static_cast<QAbstractButton *>(m_window.control(c))->click(); }

    // Does the one thing the window lets the human do now, if any; the game's clock,
    // or a closed box, calls again.
    void act()
    {
        if (m_finished || m_game.ended() || QApplication::activeModalWidget() || m_game.timerOn(Control::BarRotate))
            return;
        switch (m_game.moment()) {
        case Moment::PrizeChoice: click(Control::Command4); break; // play on: more spins than the prize
        case Moment::NameLetter: clickLetter(); break;
        case Moment::OpenCell:
            for (int n = 1; n <= Controls::CellCount; ++n) {
                if (m_game.state().board.cell(n).closed) {
                    clickCell(m_window.control(Controls::cell(n)));
                    break;
                }
            }
            break;
        case Moment::SpinOrSay:
            // Not while the turn cycle still counts: it would take the buttons back.
            if (!m_game.timerOn(Control::Timer1))
                click(Control::Command1);
            return;
        case Moment::Nothing: return;
        }
        scheduleAct(HumanDelayMs);
    }

    // A cell is a label: it takes a press and a release, as from the mouse.
    static void clickCell(QWidget *cell)
    {
        const QPointF at = QRectF(cell->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, cell->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, at, cell->mapToGlobal(at), Qt::LeftButton, {}, {});
        QApplication::sendEvent(cell, &press);
        QApplication::sendEvent(cell, &release);
    }

    // Half the time a letter the word holds, as a player who reads the theme might.
    void clickLetter()
    {
        const bool good = m_rng.bounded(2) == 0;
        QList<int> choices;
        for (int i = 1; i <= Alphabet::Size; ++i) {
            if (!enabled(Controls::letterButton(i)))
                continue;
            if (good && !m_game.state().CurrentWord.contains(Alphabet::capital(i)))
                continue;
            choices.append(i);
        }
        if (choices.isEmpty()) {
            for (int i = 1; i <= Alphabet::Size; ++i) {
                if (enabled(Controls::letterButton(i)))
                    choices.append(i);
            }
        }
        if (!choices.isEmpty())
            click(Controls::letterButton(choices[m_rng.bounded(int(choices.size()))]));
    }

    TimedApplication &m_app;
    MainWindow &m_window;
    Game &m_game;
    Tally &m_tally;
    const int m_spinsWanted;
    QRandomGenerator m_rng;
    QElapsedTimer m_clock;
    bool m_spinning = false;
    bool m_finished = false;
    qint64 m_lastTickNs = -1;
    qint64 m_lastWaitNs = 0;
    double m_previousWaitMs = 0;
    int m_intervalMs = 0;
};

// Passes every call of the game on to the window, and tells the watch of each drum step.
class DrumWatchingScreen : public Screen
{
public:
    explicit DrumWatchingScreen(MainWindow &window)
        : m_window(window)
    {
    }

    DrumWatch *watch = nullptr;

    void setCaption(Control label, const QString &text) override { m_window.setCaption(label, text); }
    void setBackColour(Control cell, CellColour colour) override { m_window.setBackColour(cell, colour); }
    void setEnabled(Control button, bool enabled) override { m_window.setEnabled(button, enabled); }
    void setVisible(Control control, bool visible) override { m_window.setVisible(control, visible); }
    void setPicture(Control box, Control stored) override
    {
        m_window.setPicture(box, stored);
        if (box == Control::Baraban && watch)
            watch->drumStep();
    }
    void playCue(Cue cue) override { m_window.playCue(cue); }
    void messageBox(const QString &text) override { m_window.messageBox(text); }
    QString inputBox(const QString &prompt) override { return m_window.inputBox(prompt); }
    void closeWindow(int exitStatus) override { m_window.closeWindow(exitStatus); }

private:
    MainWindow &m_window;
};

double median(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The nearest-rank percentile.
double percentile(QList<double> v, double p)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto rank = qsizetype(std::ceil(p / 100.0 * double(v.size())));
    return v[std::clamp<qsizetype>(rank - 1, 0, v.size() - 1)];
}

struct Summary {
    qsizetype count = 0;
    double medianDev = 0; // signed: late is positive
    double meanAbsDev = 0;
    double maxAbsDev = 0;
};

Summary summarise(const QList<Gap> &gaps)
{
    Summary s;
    QList<double> devs;
    for (const Gap &g : gaps) {
        const double dev = g.gapMs - g.intervalMs;
        devs.append(dev);
        s.meanAbsDev += std::abs(dev);
        s.maxAbsDev = std::max(s.maxAbsDev, std::abs(dev));
    }
    s.count = devs.size();
    if (s.count)
        s.meanAbsDev /= double(s.count);
    s.medianDev = median(devs);
    return s;
}

} // namespace

int main(int argc, char *argv[])
{
    TimedApplication app(argc, argv);
    app.clock.start();
    Startup::prepare(app);

    QCommandLineParser cli;
    const QCommandLineOption spinsOption(QStringLiteral("spins"), QStringLiteral("Spins to time."),
                                         QStringLiteral("N"), QStringLiteral("8"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("First game's seed."),
                                        QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption ticksOption(QStringLiteral("ticks"), QStringLiteral("Print every gap."));
    const QCommandLineOption slowOption(QStringLiteral("slow-events"),
                                        QStringLiteral("Print every event that took longer."), QStringLiteral("MS"));
    cli.addOptions({spinsOption, seedOption, ticksOption, slowOption});
    cli.addHelpOption();
    cli.process(app);
    const int spinsWanted = std::max(1, cli.value(spinsOption).toInt());
    quint32 seed = cli.value(seedOption).toUInt();
    if (cli.isSet(slowOption))
        app.slowMs = cli.value(slowOption).toDouble();

    Tally tally;
    tally.since = app.clock;
    QElapsedTimer wall;
    wall.start();
    int games = 0;
    // A game that ends before enough spins (a computer player solved the word) is
    // followed by a new one, as the player would start the program again.
    for (;;) {
        DrumWatchingScreen *screen = nullptr;
        Studio studio(WordBase(Startup::wordBasePlaces()), seed, [&screen](MainWindow &window) {
            auto watching = std::make_unique<DrumWatchingScreen>(window);
            screen = watching.get();
            return watching;
        });
        // The drum clicks as in the game: the program lives in bench/, the library beside the game.
        studio.window().sound().setOutput(
            std::make_unique<LibrarySound>(QStringList{QStringLiteral(VERTIGRAD_SOUND_LIBRARY_PATH)}));
        DrumWatch watch(app, studio.window(), studio.game(), tally, spinsWanted, seed ^ 0x9e3779b9u);
        screen->watch = &watch;
        app.gameClock = studio.window().clockTimer();
        if (!studio.load()) {
            std::fprintf(stderr, "the game would not start (word base?)\n");
            return 2;
        }
        studio.show();
        app.exec();
        app.endOfGame();
        ++games;
        ++seed;
        if (watch.finished())
            break;
        if (wall.elapsed() > WallLimitMs) {
            std::fprintf(stderr, "gave up after %d games and %d spins\n", games, tally.spins);
            return 1;
        }
    }

    if (cli.isSet(ticksOption)) {
        for (const Gap &g : std::as_const(tally.gaps))
            std::printf("tick %.3f %d %.3f %.3f\n", g.atMs, g.intervalMs, g.gapMs, g.waitMs);
        for (const PictureCost &c : std::as_const(app.pictureCosts))
            std::printf("cpu %.3f %.3f\n", c.tickMs, c.paintMs);
    }
    std::map<int, QList<Gap>> byInterval;
    for (const Gap &g : std::as_const(tally.gaps))
        byInterval[g.intervalMs].append(g);
    std::printf("%d spins (%d the human's) in %d games, %lld gaps\n", tally.spins, tally.humanSpins, games,
                static_cast<long long>(tally.gaps.size()));
    std::printf("%9s %6s %12s %12s %12s\n", "interval", "gaps", "median dev", "mean |dev|", "max |dev|");
    for (const auto &[interval, gaps] : byInterval) {
        const Summary s = summarise(gaps);
        std::printf("%6d ms %6lld %9.3f ms %9.3f ms %9.3f ms\n", interval, static_cast<long long>(s.count),
                    s.medianDev, s.meanAbsDev, s.maxAbsDev);
    }
    const Summary all = summarise(tally.gaps);
    std::printf("%9s %6lld %9.3f ms %9.3f ms %9.3f ms\n", "all", static_cast<long long>(all.count), all.medianDev,
                all.meanAbsDev, all.maxAbsDev);
    QList<Gap> undisturbed;
    double maxWaitMs = 0;
    for (const Gap &g : std::as_const(tally.gaps)) {
        maxWaitMs = std::max(maxWaitMs, g.waitMs);
        if (!g.disturbed)
            undisturbed.append(g);
    }
    const Summary own = summarise(undisturbed);
    std::printf("%9s %6lld %9.3f ms %9.3f ms %9.3f ms   (no run-queue wait over %.0f ms; longest wait %.3f ms)\n",
                "own", static_cast<long long>(own.count), own.medianDev, own.meanAbsDev, own.maxAbsDev,
                DisturbedWaitMs, maxWaitMs);
    QList<double> pictureMs;
    QList<double> paintMs;
    for (const PictureCost &c : std::as_const(app.pictureCosts)) {
        pictureMs.append(c.tickMs + c.paintMs);
        paintMs.append(c.paintMs);
    }
    std::printf("picture CPU (tick + repaint), %lld ticks: median %.3f ms, 99th percentile %.3f ms, max %.3f ms;"
                " repaint alone: median %.3f ms; %d ticks left out, a box opened in them\n",
                static_cast<long long>(pictureMs.size()), median(pictureMs), percentile(pictureMs, 99),
                percentile(pictureMs, 100), median(paintMs), app.ticksWithBox);
    std::printf("result spins=%d gaps=%lld median_dev=%.3f mean_abs_dev=%.3f max_abs_dev=%.3f"
                " own_gaps=%lld own_median_dev=%.3f own_max_abs_dev=%.3f max_wait=%.3f"
                " cpu_ticks=%lld cpu_median=%.3f cpu_p99=%.3f cpu_max=%.3f paint_median=%.3f scale=%g\n",
                tally.spins, static_cast<long long>(all.count), all.medianDev, all.meanAbsDev, all.maxAbsDev,
                static_cast<long long>(own.count), own.medianDev, own.maxAbsDev, maxWaitMs,
                static_cast<long long>(pictureMs.size()), median(pictureMs), percentile(pictureMs, 99),
                percentile(pictureMs, 100), median(paintMs), app.devicePixelRatio());
    return 0;
}

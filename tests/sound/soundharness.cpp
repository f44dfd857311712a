// The game's window with its real sound, as ui/main.cpp builds it (the shipped base
// from the project root, --no-sound understood), for the real-audio test. The sound
// library is the one built in the tree. Prints "ready" once shown, then answers the
// commands on its standard input, one line each:
//   spin           waits for the human's turn, presses "Вращать Барабан" and waits for
//                  the drum to stop: "cues NS..." with the CLOCK_MONOTONIC reading of each
//                  cue the spin brought (Python's time.monotonic() in ns), then "stopped
//                  STEPS STALL_MS paused PAUSED_MS moment M": STALL_MS the longest the
//                  game kept the event loop from a 10 ms timer meanwhile, PAUSED_MS the
//                  longest the whole machine stood still (not counted; see Watch), M the
//                  rules' Moment then
//   cue N          the window plays Cue N, as the rules would have it: "played N SOUND",
//                  SOUND the name of its file
//   switches       "switches N": the voluntary context switches of the sound thread so
//                  far (-1 while there is none)
//   clicks N MS    N drum steps' cues, MS apart, as a spin brings them:
//                  "stopped N STALL_MS paused PAUSED_MS"
//   hold MS HOW    keeps the event loop MS ms, asleep (HOW "sleep") or busy ("busy"), as a
//                  fault of the game's would: "stopped 1 STALL_MS paused PAUSED_MS", so the
//                  test sees that the watch counts it
//   switch         clicks the sound switch; state prints the switch: "sound on|off"
//   quit           closes the window; the program ends as the game does
// Every modal box is named on a line "box TEXT" and closed.
//   vertigrad-sound-harness SEED [--no-sound]
#include "librarysound.h"
#include "pausewitness.h"
#include "soundlist.h"
#include "soundmessages.h"
#include "soundswitch.h"
#include "startup.h"
#include "studio.h"
#include "studiosound.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <utility>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Watches the event loop while something runs: a 10 ms timer, and the longest it came
// late by the game's doing: its lateness less the span in which the pause witness
// shows the whole machine stood still, but never less than the time the main thread
// was running meanwhile (a busy game keeps the witness waiting too on a busy machine).
// The machine's pauses are reported apart.
class Watch : public QObject
{
public:
    using Finished = std::function<void(int stallMs, int machinePausedMs)>;

    Watch(const PauseWitness &witness, std::function<bool()> done, Finished finished)
        : m_witness(witness), m_done(std::move(done)), m_finished(std::move(finished))
    {
        m_lastUs = PauseWitness::nowUs();
        m_lastCpuUs = clockUs(CLOCK_THREAD_CPUTIME_ID);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = PauseWitness::nowUs();
            const qint64 cpu = clockUs(CLOCK_THREAD_CPUTIME_ID);
            if (now - m_lastUs > IntervalUs + 1000)
                m_late.append({m_lastUs, now, cpu - m_lastCpuUs});
            m_lastUs = now;
            m_lastCpuUs = cpu;
            if (m_done()) {
                m_timer.stop();
                // The witness notes a pause as it wakes from it, which may be just after this.
                QTimer::singleShot(20, this, &Watch::finish);
            }
        });
        m_timer.start(IntervalUs / 1000);
    }

private:
    static constexpr qint64 IntervalUs = 10000;

    struct Late {
        qint64 fromUs, toUs, cpuUs;
    };

    void finish()
    {
        qint64 stall = 0;
        qint64 paused = 0;
        for (const Late &late : std::as_const(m_late)) {
            const qint64 machine = m_witness.pausedWithin(late.fromUs, late.toUs);
            stall = std::max({stall, late.toUs - late.fromUs - IntervalUs - machine, late.cpuUs});
            paused = std::max(paused, machine);
        }
        m_finished(int(stall / 1000), int(paused / 1000));
        deleteLater();
    }

    const PauseWitness &m_witness;
    std::function<bool()> m_done;
    Finished m_finished;
    QTimer m_timer;
    qint64 m_lastUs = 0;
    qint64 m_lastCpuUs = 0;
    QList<Late> m_late;
};

// The sound library, with the moment of each cue it is given noted.
class StampedSound : public SoundOutput
{
public:
    StampedSound() : m_library(QStringList{QStringLiteral(VERTIGRAD_SOUND_LIBRARY_PATH)}) {}

    void play(Cue cue) override
    {
        m_stamps.append(QString::number(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count()));
        m_library.play(cue);
    }
    void closing(int exitStatus) override { m_library.closing(exitStatus); }

    // The stamps since the last call.
    QStringList take() { return std::exchange(m_stamps, {}); }

private:
    LibrarySound m_library;
    QStringList m_stamps;
};

// A timer left running on the sound thread shows as switches while nothing sounds.
int soundThreadSwitches()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The main thread bears the program's name, which begins as the thread's does.
        if (task == QString::number(QCoreApplication::applicationPid()))
            continue;
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != SoundMessages::SoundThreadName)
            continue;
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                return line.split(':').value(1).trimmed().toInt();
        }
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const PauseWitness witness;
    Startup::prepare(app);
    Studio studio(Startup::wordBase(), app.arguments().value(1).toUInt());
    MainWindow &window = studio.window();
    QObject::connect(&window, &MainWindow::closed, &app, [](int status) { QCoreApplication::exit(status); });
    auto output = std::make_unique<StampedSound>();
    StampedSound &sound = *output;
    window.sound().setOutput(std::move(output));
    if (!studio.load())
        return studio.game().exitStatus();
    studio.show();

    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            say(QStringLiteral("box ") + box->text().simplified());
            box->accept();
        }
    });
    boxes.start(50);

    Game &game = studio.game();
    const auto drumSteps = [&window, steps = 0, last = Control::Count]() mutable {
        const Control shown = window.shownPicture(Control::Baraban);
        if (shown != last)
            ++steps;
        last = shown;
        return steps;
    };
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        std::string text;
        if (!std::getline(std::cin, text)) {
            window.close();
            return;
        }
        const QStringList words = QString::fromStdString(text).split(u' ', Qt::SkipEmptyParts);
        const QString command = words.value(0);
        if (command == u"spin") {
            auto steps = std::make_shared<std::function<int()>>(drumSteps);
            (*steps)();
            auto still = std::make_shared<QElapsedTimer>();
            auto pressed = std::make_shared<bool>(false);
            auto seen = std::make_shared<int>(0);
            sound.take();
            new Watch(
                witness,
                [&, steps, still, pressed, seen] {
                    if (!*pressed) {
                        if (game.moment() == Moment::SpinOrSay) {
                            static_cast<QAbstractButton *>(window.control(Control::Command1))->click();
                            *pressed = true;
                            still->start();
                        }
                        return false;
                    }
                    const int now = (*steps)();
                    if (now != *seen) {
                        *seen = now;
                        still->restart();
                    }
                    // The slowest step is 300 ms.
                    return still->elapsed() > 600;
                },
                [&game, &sound, steps](int stall, int paused) {
                    say(QStringLiteral("cues ") + sound.take().join(u' '));
                    say(QStringLiteral("stopped %1 %2 paused %3 moment %4")
                            .arg((*steps)() - 1)
                            .arg(stall)
                            .arg(paused)
                            .arg(int(game.moment())));
                });
        } else if (command == u"cue") {
            const Cue cue = Cue(words.value(1).toInt());
            window.playCue(cue);
            say(QStringLiteral("played %1 %2").arg(words.value(1), QLatin1StringView(Sounds::forCue(cue).name)));
        } else if (command == u"clicks") {
            const int count = words.value(1).toInt();
            auto left = std::make_shared<int>(count);
            auto timer = std::make_shared<QElapsedTimer>();
            timer->start();
            const int every = words.value(2).toInt();
            new Watch(
                witness,
                [&window, left, timer, every, count] {
                    if (*left > 0 && timer->elapsed() >= qint64(count - *left) * every) {
                        window.playCue(Cue::DrumStep);
                        --*left;
                    }
                    return *left == 0;
                },
                [count](int stall, int paused) {
                    say(QStringLiteral("stopped %1 %2 paused %3").arg(count).arg(stall).arg(paused));
                });
        } else if (command == u"hold") {
            const auto held = std::chrono::milliseconds(words.value(1).toInt());
            const bool busy = words.value(2) == u"busy";
            new Watch(
                witness,
                [held, busy, ticks = 0]() mutable {
                    if (ticks++ == 1) {
                        const auto until = std::chrono::steady_clock::now() + held;
                        if (!busy)
                            std::this_thread::sleep_until(until);
                        while (std::chrono::steady_clock::now() < until) {
                        }
                    }
                    return ticks > 3;
                },
                [](int stall, int paused) { say(QStringLiteral("stopped 1 %1 paused %2").arg(stall).arg(paused)); });
        } else if (command == u"switch" || command == u"state") {
            if (command == u"switch")
                window.sound().control()->click();
            say(window.sound().isOn() ? QStringLiteral("sound on") : QStringLiteral("sound off"));
        } else if (command == u"switches") {
            say(QStringLiteral("switches %1").arg(soundThreadSwitches()));
        } else if (command == u"quit") {
            window.close();
        }
    });
    say(QStringLiteral("ready"));
    return app.exec();
}

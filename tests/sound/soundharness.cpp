// The game's window with its real sound, as ui/main.cpp builds it (the shipped base
// from the project root, --no-sound understood), for the real-audio test. The sound
// library is the one built in the tree. Prints "ready" once shown, then answers the
// commands on its standard input, one line each:
//   spin           waits for the human's turn, presses "Вращать Барабан" and waits for
//                  the drum to stop: "stopped STEPS STALL_MS", STALL_MS the longest the
//                  event loop was kept from a 10 ms timer meanwhile, then "moment M"
//                  (the rules' Moment then)
//   cue N          the window plays Cue N, as the rules would have it: "played N"
//   clicks N MS    N drum steps' cues, MS apart, as a spin brings them: "stopped N STALL_MS"
//   switch         clicks the sound switch; state prints the switch: "sound on|off"
//   quit           closes the window; the program ends as the game does
// Every modal box is named on a line "box TEXT" and closed.
//   vertigrad-sound-harness SEED [--no-sound]
#include "librarysound.h"
#include "soundswitch.h"
#include "startup.h"
#include "studio.h"
#include "studiosound.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Watches the event loop while something runs: a 10 ms timer, and the longest it came late.
class Watch : public QObject
{
public:
    Watch(std::function<bool()> done, std::function<void(int)> finished)
        : m_done(std::move(done)), m_finished(std::move(finished))
    {
        m_clock.start();
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = qMax(m_longest, now - m_last - 10);
            m_last = now;
            if (m_done()) {
                m_timer.stop();
                m_finished(int(m_longest));
                deleteLater();
            }
        });
        m_timer.start(10);
    }

private:
    std::function<bool()> m_done;
    std::function<void(int)> m_finished;
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Startup::prepare(app);
    Studio studio(Startup::wordBase(), app.arguments().value(1).toUInt());
    MainWindow &window = studio.window();
    QObject::connect(&window, &MainWindow::closed, &app, [](int status) { QCoreApplication::exit(status); });
    window.sound().setOutput(std::make_unique<LibrarySound>(QStringList{QStringLiteral(VERTIGRAD_SOUND_LIBRARY_PATH)}));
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
            new Watch(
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
                [&game, steps](int stall) {
                    say(QStringLiteral("stopped %1 %2 moment %3").arg((*steps)() - 1).arg(stall).arg(int(game.moment())));
                });
        } else if (command == u"cue") {
            window.playCue(Cue(words.value(1).toInt()));
            say(QStringLiteral("played %1").arg(words.value(1)));
        } else if (command == u"clicks") {
            const int count = words.value(1).toInt();
            auto left = std::make_shared<int>(count);
            auto timer = std::make_shared<QElapsedTimer>();
            timer->start();
            const int every = words.value(2).toInt();
            new Watch(
                [&window, left, timer, every, count] {
                    if (*left > 0 && timer->elapsed() >= qint64(count - *left) * every) {
                        window.playCue(Cue::DrumStep);
                        --*left;
                    }
                    return *left == 0;
                },
                [count](int stall) { say(QStringLiteral("stopped %1 %2").arg(count).arg(stall)); });
        } else if (command == u"switch" || command == u"state") {
            if (command == u"switch")
                window.sound().control()->click();
            say(window.sound().isOn() ? QStringLiteral("sound on") : QStringLiteral("sound off"));
        } else if (command == u"quit") {
            window.close();
        }
    });
    say(QStringLiteral("ready"));
    return app.exec();
}

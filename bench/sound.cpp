// The game's side of the sound budgets: the game's window with its real sound (the
// sound library built in the tree), built as ui/main.cpp builds it and run from the
// project root. Prints "ready" once shown, then answers the lines on its standard
// input:
//   spin   the human spins as soon as he may, and the drum turns and stops with its
//          clicks and its sector's sound: "stopped" once the human may move again
//   cue    "cue NS": NS the CLOCK_MONOTONIC reading taken right before the window's
//          playCue (benchcue.h names the cue)
// Nothing runs between two lines but the game itself, so it idles as the game does.
//
//   vertigrad-bench-sound SEED
#include "benchcue.h"
#include "librarysound.h"
#include "startup.h"
#include "studio.h"
#include "studiosound.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Startup::prepare(app);
    Studio studio(Startup::wordBase(), app.arguments().value(1).toUInt());
    MainWindow &window = studio.window();
    Game &game = studio.game();
    QObject::connect(&window, &MainWindow::closed, &app, [](int status) { QCoreApplication::exit(status); });
    // The program lives in bench/, the library beside the game.
    window.sound().setOutput(std::make_unique<LibrarySound>(QStringList{QStringLiteral(VERTIGRAD_SOUND_LIBRARY_PATH)}));
    if (!studio.load())
        return game.exitStatus();
    studio.show();

    // Looks at the game only while a spin is wanted, and stops looking after it.
    QTimer spin;
    bool pressed = false;
    QObject::connect(&spin, &QTimer::timeout, &app, [&] {
        if (game.moment() != Moment::SpinOrSay && !pressed)
            return;
        if (!pressed) {
            static_cast<QAbstractButton *>(window.control(Control::Command1))->click();
            pressed = true;
        } else if (game.moment() != Moment::Nothing) {
            spin.stop();
            BenchCue::say("stopped");
        }
    });

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            window.close();
        } else if (line == "spin") {
            pressed = false;
            spin.start(20);
        } else if (line == "cue") {
            const qint64 stamp = BenchCue::nowNs();
            window.playCue(BenchCue::Timed);
            BenchCue::stamped(stamp);
        }
    });
    BenchCue::say("ready");
    return app.exec();
}

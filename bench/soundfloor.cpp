// The floor of the sound budgets: the least a Qt program does to play a sound of the
// game, a bare window of the game's size and one QSoundEffect, the Qt Multimedia call
// the sound library plays with, on the same WAV file (the library's own resource),
// played on the GUI thread.
//
//   vertigrad-bench-soundfloor
//
// The sound is the one the timed cue brings in the game (benchcue.h). Prints "ready" once the window is shown and the sound decoded; then for every line
// "play" on its standard input prints "cue NS", NS the CLOCK_MONOTONIC reading taken
// right before play().
#include "benchcue.h"
#include "controltable.h"
#include "soundlist.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QSoundEffect>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(ControlTable::ClientSize);
    window.show();

    QSoundEffect effect;
    QObject::connect(&effect, &QSoundEffect::statusChanged, &app, [&effect] {
        if (effect.status() == QSoundEffect::Ready)
            BenchCue::say("ready");
        else if (effect.status() == QSoundEffect::Error)
            QCoreApplication::exit(1);
    });
    effect.setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(QLatin1StringView(Sounds::forCue(BenchCue::Timed).name))));

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&effect] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            QCoreApplication::quit();
            return;
        }
        if (line == "play") {
            const qint64 stamp = BenchCue::nowNs();
            effect.play();
            BenchCue::stamped(stamp);
        }
    });
    return app.exec();
}

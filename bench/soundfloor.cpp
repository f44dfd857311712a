// The floor of the sound budgets: the least a Qt program does to play a sound of the
// game the way the sound library plays it, a bare window of the game's size and the
// library's own SoundStream (a QAudioSink of its own for each play, with the same
// buffer asked for and the same silence after the sound) on the same WAV resource,
// played on the GUI thread.
//
//   vertigrad-bench-soundfloor
//
// The sound is the one the timed cue brings in the game (benchcue.h). Prints "ready"
// once the window is shown and Qt Multimedia has found the sound server's default
// device; then for every line "play" on its standard input prints "cue NS", NS the
// CLOCK_MONOTONIC reading taken right before the play.
#include "benchcue.h"
#include "controltable.h"
#include "soundlist.h"
#include "soundstream.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSocketNotifier>
#include <QWidget>

#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(ControlTable::ClientSize);
    window.show();

    const QByteArray pcm = SoundStream::pcmOf(Sounds::forCue(BenchCue::Timed));
    // The game's first cue connects to the server and is itself dropped; here, this.
    if (pcm.isEmpty() || QMediaDevices::defaultAudioOutput().isNull())
        return 1;

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app, &pcm] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            QCoreApplication::quit();
            return;
        }
        if (line == "play") {
            const qint64 stamp = BenchCue::nowNs();
            // As the library plays: the default device asked for at every play.
            SoundStream::play(pcm, QMediaDevices::defaultAudioOutput(), &app);
            BenchCue::stamped(stamp);
        }
    });
    BenchCue::say("ready");
    return app.exec();
}

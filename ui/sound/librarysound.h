#pragma once

#include "soundoutput.h"

#include <QStringList>

#include <memory>

// The game's sounds played by the sound library (library/), loaded with QPluginLoader
// at the first cue on a thread of its own, so that nothing of Qt Multimedia is in the
// process before sound is wanted, and so that the GUI thread never calls into it:
// Qt's PulseAudio code waits for the server without a time limit, and a server that
// hangs would stall the drum. The GUI thread only posts cues. A cue that comes before
// the library is ready, or while the thread still waits on the server, is dropped,
// never queued: a click heard late is worse than none.
class LibrarySound : public SoundOutput
{
public:
    // The library is the first of these files that exists.
    explicit LibrarySound(const QStringList &libraryPlaces = installedPlaces());
    ~LibrarySound() override;

    void play(Cue cue) override;
    void closing(int exitStatus) override;

    // Beside the game, in the installed library folder, then in the program's folder
    // (the build).
    static QStringList installedPlaces();

private:
    class Thread;
    QStringList m_places;
    std::unique_ptr<Thread> m_thread;
    int m_exitStatus = 0;
};

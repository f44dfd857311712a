#pragma once

#include <QString>

// What the game says on standard error when it cannot sound: one line of its own,
// the first time in a process, whatever the cause. Qt Multimedia's own messages never
// reach standard error.
namespace SoundMessages {

enum class Trouble {
    NoLibrary,   // the sound library did not load
    NoDevice,    // the sound server has no device to play on
    ServerLost,  // no sound server, or it went away
    ServerHangs, // the sound server does not answer
};

// The name of the thread the sound library plays on.
inline constexpr char SoundThreadName[] = "vertigrad-sound";

// From the first cue on, what the sound machinery logs (Qt Multimedia's categories, the
// sound thread, PulseAudio's threads) is dropped, and a warning among it means the
// server is lost.
void filterSoundMachinery();

void report(Trouble trouble, const QString &detail = {});

// How many warnings the sound machinery has logged so far: a player made before the
// last of them may hold streams of a server that is gone.
int complaints();

} // namespace SoundMessages

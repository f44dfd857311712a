#pragma once

#include "cue.h"

// Where the window's cues go while its sound is on: the sound library on a thread of
// its own (LibrarySound) in the game, a recorder in the tests.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual void play(Cue cue) = 0;
    // The window is closing; the program will end with this status.
    virtual void closing(int exitStatus) { (void)exitStatus; }
};

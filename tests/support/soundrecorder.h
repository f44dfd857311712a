#pragma once

#include "soundoutput.h"

#include <QList>

// A sound output that keeps the window's cues instead of playing them.
struct SoundRecorder : SoundOutput {
    QList<Cue> cues;
    void play(Cue cue) override { cues.append(cue); }
};

#pragma once

#include "cue.h"

#include <QObject>

#include <memory>

class MainWindow;
class SoundOutput;
class SoundSwitch;

// The window's sound: its switch, F2, the choice remembered, and the cues passed on to
// the sound output while the switch is on. The output is the sound library
// (LibrarySound), made at the first cue that sounds; a test or a benchmark may give
// another first.
class StudioSound : public QObject
{
    Q_OBJECT
public:
    // Puts the switch into the window after the design's controls, so it comes after
    // them in the tab order too.
    explicit StudioSound(MainWindow &window);
    ~StudioSound() override;

    void play(Cue cue);

    bool isOn() const;
    SoundSwitch *control() const { return m_switch; }

    // Where cues go from now on, instead of the sound library.
    void setOutput(std::unique_ptr<SoundOutput> output);

private:
    SoundSwitch *m_switch = nullptr;
    std::unique_ptr<SoundOutput> m_output;
};

#pragma once

#include "controls.h"
#include "cue.h"

#include <QString>

enum class CellColour { White, Black };

// Everything the rules do to the window: what happened and what must be shown, never
// how it is laid out. The window implements it with widgets and QTimers; the tests
// implement it with a recording fake and a virtual clock.
class Screen
{
public:
    virtual ~Screen() = default;

    virtual void setCaption(Control label, const QString &text) = 0;
    virtual void setBackColour(Control cell, CellColour colour) = 0;

    virtual void setEnabled(Control button, bool enabled) = 0;
    virtual void setVisible(Control control, bool visible) = 0;

    // A timer switched on ticks one full interval later; switching on a timer that
    // runs is never asked (the rules track what runs). Setting the interval of a
    // running timer starts its interval anew.
    virtual void setTimerOn(Control timer, bool on) = 0;
    virtual void setTimerInterval(Control timer, int ms) = 0;

    // Gives a picture box (Baraban, Picture1) the picture of a stored picture.
    virtual void setPicture(Control box, Control stored) = 0;

    // A sound for an event; nothing waits for it.
    virtual void playCue(Cue cue) = 0;

    // Modal boxes titled "VertigradForWindows". No game timer ticks while one is open.
    virtual void messageBox(const QString &text) = 0;
    virtual QString inputBox(const QString &prompt) = 0; // empty when cancelled

    // Closes the window; the process then ends with this status.
    virtual void closeWindow(int exitStatus) = 0;
};

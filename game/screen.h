#pragma once

#include "controls.h"
#include "cue.h"

#include <QString>

enum class CellColour { White, Black };

// Everything the rules do to the window: what happened and what must be shown and
// heard, never how it is laid out. The window implements it with widgets; the tests
// with a recording fake. Neither keeps time for the game: they tell it how much has
// passed (Game::advance) and ask when its next tick is due.
class Screen
{
public:
    virtual ~Screen() = default;

    virtual void setCaption(Control label, const QString &text) = 0;
    virtual void setBackColour(Control cell, CellColour colour) = 0;

    virtual void setEnabled(Control button, bool enabled) = 0;
    virtual void setVisible(Control control, bool visible) = 0;

    // Gives a picture box (Baraban, Picture1) the picture of a stored picture.
    virtual void setPicture(Control box, Control stored) = 0;

    // A sound for an event; nothing waits for it.
    virtual void playCue(Cue cue) = 0;

    // Modal boxes titled "VertigradForWindows". While one is open, time reported to the
    // game moves only the host's mouth.
    virtual void messageBox(const QString &text) = 0;
    virtual QString inputBox(const QString &prompt) = 0; // empty when cancelled

    // Closes the window; the process then ends with this status.
    virtual void closeWindow(int exitStatus) = 0;
};

#pragma once

#include "controls.h"

#include <QList>
#include <QRect>

// How each visible control of Form1 is laid out at start: the window's design.
namespace ControlTable {

enum class Kind { Button, Label, Cell, Frame, LetterButton, PictureBox };
enum class Font { Default, Bold8, Bold10, Bold12 }; // 8.25, 9.75 and 12 pt bold
enum class Colour { None, Workspace, WindowBackground, ButtonFace, Yellow };

struct Entry {
    Control id;
    Kind kind;
    Control parent; // Form1, Frame1 or Picture1
    QRect rect;     // pixels, in the parent's client area
    QString caption;
    Font font;
    Colour back;
    Qt::Alignment alignment;
    int tabIndex;
};

// The 61 widgets, parents before their children.
const QList<Entry> &entries();

} // namespace ControlTable

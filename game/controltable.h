#pragma once

#include "controls.h"

#include <QList>
#include <QRect>
#include <QSize>

// The window's design: how each visible control of Form1 is laid out at start, its
// caption, font, colour and tab index, and the window's size. The window builds its
// widgets from it and the tests' fake screen starts from it, so a caption or a
// rectangle is written here and nowhere else.
namespace ControlTable {

enum class Kind { Button, Label, Cell, Frame, LetterButton, PictureBox };
enum class Font { Default, Bold8, Bold10, Bold12 }; // 8.25, 9.75 and 12 pt bold
enum class Colour { None, Workspace, WindowBackground, ButtonFace, Yellow };

// Form1's client area, pixels. Without a frame it is the outer size too.
constexpr QSize ClientSize(894, 527);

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

// The entry of one of those widgets.
const Entry &entry(Control c);

} // namespace ControlTable

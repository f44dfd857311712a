#pragma once

#include "controls.h"

#include <QList>
#include <QRect>
#include <QSize>

// The window's design: every control of Form1 with its Qt object name; how each
// widget is laid out at start, its caption, font, colour and tab index; how each
// timer stands; and the window's size. The window builds its widgets, timers and
// stored pictures from it and the tests' fake screen starts from it, so a name, a
// caption or a rectangle is written here and nowhere else.
namespace ControlTable {

enum class Kind {
    Form,
    Button,
    Label,
    Cell,
    Frame,
    LetterButton,
    PictureBox,
    StoredPicture, // holds a picture for the boxes to show; no widget
    Timer,         // no widget
};
enum class Font { Default, Bold8, Bold10, Bold12 }; // 8.25, 9.75 and 12 pt bold
enum class Colour { None, Workspace, WindowBackground, ButtonFace, Yellow };

// Form1's client area, pixels. Without a frame it is the outer size too.
constexpr QSize ClientSize(894, 527);

struct Entry {
    Control id;
    QString name; // its Qt object name
    Kind kind;
    Control parent; // Form1, Frame1 or Picture1
    QRect rect;     // pixels, in the parent's client area
    QString caption;
    Font font;
    Colour back;
    Qt::Alignment alignment;
    int tabIndex;
    Controls::TimerDesign timer; // timers only
};

// A widget that the window makes from its entry: not Form1, a stored picture or a timer.
constexpr bool isChildWidget(Kind kind)
{
    return kind != Kind::Form && kind != Kind::StoredPicture && kind != Kind::Timer;
}

// Every control, Form1 first and parents before their children.
const QList<Entry> &entries();

// The entry of one control.
const Entry &entry(Control c);

} // namespace ControlTable

#pragma once

#include "controls.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// Every picture of the game, listed once in picturelist.cpp: the tool in tool/ draws
// them at build time, the window's PictureStore loads them, the desktop gets the icons.
namespace Pictures {

enum class Use {
    Background,  // behind every control of the window
    Stored,      // one of the stored pictures Picture2..Picture19
    WindowIcon,  // a size of the window's icon; also installed for the desktop
    DesktopIcon, // installed for the desktop only
};

struct Picture {
    QString name;
    Use use;
    QSize size;         // in logical pixels; an icon is its size in pixels
    QStringList layers; // SVG files in svg/, stacked; an icon's is scaled whole to its size
    Control control = Control::Picture1; // the stored picture it is
    int drumFrame = 0; // 1..16: the drum, drawn from the sector table over the background

    bool isIcon() const { return use == Use::WindowIcon || use == Use::DesktopIcon; }
    bool inWindow() const { return use != Use::DesktopIcon; }
    // The window holds the others unpacked from start-up; a drum picture is shown one
    // at a time, for 50 ms or more, so it is unpacked then and dropped for the next.
    bool unpackedWhenShown() const { return drumFrame > 0; }
    // Nothing lies behind the background: it is held without an alpha channel, a
    // quarter smaller, for as long as the window is open.
    bool opaque() const { return use == Use::Background; }
    // Icons come in their own pixel sizes; the rest also at twice the density.
    bool hasSharp() const { return !isIcon(); }
};

// In the order they are drawn: the background before the drum, which stands on it.
const QList<Picture> &all();

// The piece of the background a drum picture is drawn over, what lies behind the box
// that shows it, from the background drawn at this density.
QImage drumFloor(const QImage &background, qreal ratio);

// The file the program carries, under :/pictures/ (raw pixels, see rawpicture.h).
QString fileName(const QString &name, bool sharp = false);
QString resourcePath(const QString &name, bool sharp = false);

} // namespace Pictures

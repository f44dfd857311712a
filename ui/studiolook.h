#pragma once

#include "controltable.h"

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

// How the studio looks on any desktop: the colours that stand for the design's
// system colours, the design's fonts in pixels, and the console's bevel palette.
namespace StudioLook {

QColor colourOf(ControlTable::Colour colour);

// The design's 8.25, 9.75 and 12 pt at 96 dpi, in pixels so the layout never
// depends on the desktop's dpi.
QFont fontOf(ControlTable::Font font);

// The families fontOf asks for, first choice first.
QStringList fontFamilies();

// Paints the widget's ground (and a button's face) in this colour.
void setBack(QWidget *w, const QColor &colour);

// Black text on the console's grey, with the light and dark edges of its bevels.
QPalette consolePalette();

} // namespace StudioLook

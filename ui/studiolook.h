#pragma once

#include "controltable.h"

#include <QColor>
#include <QFont>
#include <QPalette>

class QPainter;
class QRect;
class QWidget;

// How the studio looks on any desktop: the colours that stand for the design's
// system colours, the design's fonts in pixels, the console's bevel palette and the
// mark of the keyboard focus.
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

// The keyboard focus, drawn alike on every control that takes it: a yellow band
// inside a black line along the control's edge, plain on the black cells, the grey
// keys and the purple console alike. Three pixels in all, what a 17 x 13 letter key
// can give without crowding its capital.
constexpr int FocusMarkWidth = 3;
void paintFocusMark(QPainter &painter, const QRect &rect);

} // namespace StudioLook

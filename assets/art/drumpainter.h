#pragma once

#include "sectors.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

class QPainter;

// The drum lying almost flat, seen slightly from above, with a fixed arrow over its far
// edge. Picture k (1..16) has sector k under the arrow; picture k+1 is picture k turned
// clockwise by one sector. Everything is drawn from the sector table, so the pictures
// cannot disagree with the rules.
namespace Drum {

constexpr int PictureCount = Sectors::Count;
constexpr QSize PictureSize{224, 186};

// The drum's top face as seen: an ellipse, in logical pixels of a picture.
QRectF faceRect();

// Where the arrow's point meets the face; the sector under it is the one that counts.
QPointF arrowTip();

// Paints picture `picture` over whatever the painter already holds, in logical pixels.
void paint(QPainter &painter, int picture);

// A picture of PictureSize logical pixels at the given device pixel ratio, drawn over
// `backdrop` (same size and ratio) or over transparency when there is none.
QImage render(int picture, qreal devicePixelRatio, const QImage &backdrop = {});

} // namespace Drum

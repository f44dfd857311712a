#pragma once

#include "sectors.h"

#include <QColor>

class QPainter;

// What a sector shows: its number, a multiplier or a picture. Drawn around the origin,
// upright, about 26 x 30 units, on a black or a white sector.
namespace DrumSymbols {

void paint(QPainter &painter, const Sectors::Sector &sector, bool onBlack);

// The sector's own colour, which every mark is drawn to stand out from.
QColor ground(bool black);

} // namespace DrumSymbols

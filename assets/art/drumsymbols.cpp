/*
 * Draws the mark of one sector around the origin: a number, a multiplier, a prize tile, a plus, a
 * fig or a skull. `paint` picks the helper by the sector's kind inside a save/restore, so the
 * helpers may change pen, brush and transform freely. Ink and Paper serve both as `ground`'s
 * sector colours and as the text and outline colours, which keeps each mark in contrast with its
 * sector.
 */
#include "drumsymbols.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace DrumSymbols {
namespace {

const QColor Ink(14, 14, 18);
const QColor Paper(250, 250, 246);
const QColor Outline(40, 24, 10);

// Centred text; two or more characters are narrowed to fit the sector.
void paintText(QPainter &p, const QString &text, const QColor &colour, int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.save();
    // Two characters, such as "×2" or a two-digit number, are squeezed to 80% width.
    if (text.size() > 1)
        p.scale(0.8, 1.0);
    p.setFont(font);
    p.setPen(colour);
    // An 80 × 40 box centred on the origin, with centred alignment, puts the text's middle on the
    // origin.
    p.drawText(QRectF(-40, -20, 80, 40), Qt::AlignCenter, text);
    p.restore();
}

void paintPoints(QPainter &p, const Sectors::Sector &sector, bool onBlack)
{
    paintText(p, QString::number(sector.points), onBlack ? Paper : Ink, 21);
}

void paintMultiplier(QPainter &p, int times, bool onBlack)
{
    paintText(p, QStringLiteral("×%1").arg(times), onBlack ? QColor(255, 120, 90) : QColor(200, 20, 30), 21);
}

void paintPrize(QPainter &p)
{
    p.setPen(QPen(QColor(150, 95, 0), 1.4));
    // The prize paints its own yellow tile, so its letter is always Ink whatever the sector's
    // colour.
    p.setBrush(QColor(255, 214, 0));
    p.drawRoundedRect(QRectF(-13, -13, 26, 26), 4, 4);
    paintText(p, QStringLiteral("П"), Ink, 21);
}

void paintPlus(QPainter &p, bool onBlack)
{
    QPainterPath cross;
    cross.addRoundedRect(QRectF(-4.5, -14, 9, 28), 2, 2);
    cross.addRoundedRect(QRectF(-14, -4.5, 28, 9), 2, 2);
    // The winding union, simplified, gives one outline around the whole cross, with no line
    // through the overlap.
    cross.setFillRule(Qt::WindingFill);
    p.setPen(QPen(onBlack ? Paper : Ink, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(30, 110, 240));
    p.drawPath(cross.simplified());
}

// A fist with the thumb's tip poking out between the first two fingers.
void paintFig(QPainter &p)
{
    const QColor skin(250, 196, 150);
    p.setPen(QPen(Outline, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // Parts are painted back to front: cuff, hand, thumb and nail, and the fingers last.
    p.setBrush(Paper); // the cuff
    p.drawRoundedRect(QRectF(-8, 9, 16, 7), 1.5, 1.5);
    p.setBrush(skin);
    p.drawRoundedRect(QRectF(-11, -3, 22, 15), 5, 5); // back of the hand

    p.setBrush(QColor(245, 170, 150));
    p.drawEllipse(QRectF(-9, -15.5, 7, 12.5)); // the thumb, fingers close over its root
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 225, 215));
    p.drawEllipse(QRectF(-7.4, -14, 3.8, 4.4)); // its nail

    p.setPen(QPen(Outline, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(skin);
    // Four fingers 5.5 wide, starting at −11, span −11..11, the hand's width. They cover the
    // thumb's root.
    for (int i = 0; i < 4; ++i) // the curled fingers
        p.drawRoundedRect(QRectF(-11 + 5.5 * i, -7, 5.5, 10), 2.6, 2.6);
}

void paintSkull(QPainter &p)
{
    const QColor bone(246, 242, 224);
    p.setPen(QPen(QColor(70, 60, 50), 0.9));
    p.setBrush(bone);
    for (const qreal flip : {1.0, -1.0}) {
        p.save();
        // Mirroring the 40° turn gives a second bone at −40°, which crosses the first.
        p.scale(flip, 1.0);
        p.rotate(40);
        p.drawRoundedRect(QRectF(-13, -2, 26, 4), 2, 2);
        for (const QPointF knob : {QPointF(-13, -2), QPointF(-13, 2), QPointF(13, -2), QPointF(13, 2)})
            p.drawEllipse(knob, 2.4, 2.4);
        p.restore();
    }

    QPainterPath head;
    head.addEllipse(QRectF(-9.5, -13, 19, 18));
    // The jaw overlaps the bottom of the skull's ellipse, and the union draws both as one outline.
    head.addRoundedRect(QRectF(-6, -1, 12, 9.5), 2.5, 2.5);
    head.setFillRule(Qt::WindingFill);
    p.drawPath(head.simplified());

    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QRectF(-7, -7, 5.6, 6));
    p.drawEllipse(QRectF(1.4, -7, 5.6, 6));
    p.drawPolygon(QPolygonF({QPointF(0, -0.8), QPointF(-1.8, 2.4), QPointF(1.8, 2.4)}));
    p.setPen(QPen(Ink, 0.9));
    for (const qreal x : {-3.0, 0.0, 3.0})
        p.drawLine(QPointF(x, 4.6), QPointF(x, 8.5));
}

} // namespace

void paint(QPainter &painter, const Sectors::Sector &sector, bool onBlack)
{
    painter.save();
    switch (sector.kind) {
    case Sectors::Kind::Points: paintPoints(painter, sector, onBlack); break;
    case Sectors::Kind::Double: paintMultiplier(painter, 2, onBlack); break;
    case Sectors::Kind::Quadruple: paintMultiplier(painter, 4, onBlack); break;
    case Sectors::Kind::Prize: paintPrize(painter); break;
    case Sectors::Kind::Plus: paintPlus(painter, onBlack); break;
    case Sectors::Kind::Pass: paintFig(painter); break;
    case Sectors::Kind::Bankrupt: paintSkull(painter); break;
    }
    painter.restore();
}

QColor ground(bool black)
{
    // The drum fills each wedge with this colour, and the marks choose their colours to stand out
    // from it.
    return black ? Ink : Paper;
}

} // namespace DrumSymbols

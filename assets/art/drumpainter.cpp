/*
 * Draws one picture of the turning drum in logical pixels: a shadow, the red side with its lamps,
 * the gold face with sector wedges, symbols, studs and hub, then the fixed arrow. `render` makes
 * the image and calls `paint`, which runs the four layers in that order so each covers the one
 * before. The wedges, symbols, studs and lamps all take their angle from `middleDegrees(picture,
 * …)`, so every turning part agrees on where each sector is. The face is drawn as a circle in disc
 * space that `discToPicture` squashes into the seen ellipse.
 */
#include "drumpainter.h"

#include "drumsymbols.h"
#include "sectors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace Drum {
namespace {

// The picture is 224 wide, so 112 puts the drum's axis in its middle; the side's lower edge falls
// at 96 + 64 + 12 = 172.
constexpr QPointF Centre{112, 96};
constexpr qreal RadiusX = 104;
constexpr qreal RadiusY = 64;
constexpr qreal Depth = 12; // the drum's side, seen below the face
constexpr qreal SectorDegrees = 360.0 / Sectors::Count;
// Between 0.93 and 1.0 of RadiusX the gold face stays bare as a rim, and the studs sit on its
// middle line.
constexpr qreal SectorEdge = 0.93 * RadiusX; // sectors end here, the rim follows
constexpr qreal SymbolRadius = 0.70 * RadiusX;
// The tip lands at y = 96 − 0.88 × 64 = 39.68.
constexpr qreal ArrowReach = 0.88; // of RadiusY above the centre

// Clockwise steps from the arrow to `sector` in `picture`: the drum turns clockwise, so
// each picture brings the next sector counter-clockwise of the arrow under it.
int stepsFromArrow(int picture, int sector)
{
    // C++ `%` keeps the sign, so adding Count makes the result 0..Count−1. With 16 sectors,
    // picture 3 and sector 5 give (−2 + 16) % 16 = 14; a sector equal to the picture gives 0.
    return ((picture - sector) % Sectors::Count + Sectors::Count) % Sectors::Count;
}

// Screen degrees of a sector's middle line: 0 at three o'clock, growing clockwise.
qreal middleDegrees(int picture, int sector)
{
    // Screen y grows downward, so −90 is twelve o'clock and step 0 lies under the arrow. With 16
    // sectors each step adds 22.5, so step 14 sits at 225.
    return -90.0 + SectorDegrees * stepsFromArrow(picture, sector);
}

// `scale` moves the point toward the centre, and `drop` lowers it onto the side. The angle is the
// same one the rotated disc uses, so these points line up with the wedges.
QPointF onEllipse(qreal degrees, qreal scale = 1.0, qreal drop = 0.0)
{
    const qreal a = qDegreesToRadians(degrees);
    return {Centre.x() + scale * RadiusX * qCos(a), Centre.y() + drop + scale * RadiusY * qSin(a)};
}

// The face is a disc of radius RadiusX around the origin, squashed by the view.
QTransform discToPicture()
{
    // Scaling y by 64/104 turns a circle of RadiusX into `faceRect`. A rotation done in disc space
    // then looks like the drum turning in perspective.
    QTransform t;
    t.translate(Centre.x(), Centre.y());
    t.scale(1.0, RadiusY / RadiusX);
    return t;
}

QRectF disc(qreal radius) { return {-radius, -radius, 2 * radius, 2 * radius}; }

// Odd sectors are black, so the prize tile, sector 1, glows on black.
bool isBlack(int sector) { return sector % 2 == 1; }

void paintShadow(QPainter &p)
{
    const QPointF centre(Centre.x(), Centre.y() + Depth + 3);
    // A unit gradient is stretched by the painter's scale. The result is an ellipse 9 and 10 px
    // larger than the face, lowered by Depth + 3.
    QRadialGradient shade(QPointF(0, 0), 1.0);
    shade.setColorAt(0.0, QColor(0, 0, 0, 110));
    shade.setColorAt(0.75, QColor(0, 0, 0, 70));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.save();
    p.translate(centre);
    p.scale(RadiusX + 9, RadiusY + 10);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(disc(1.0));
    p.restore();
}

void paintSide(QPainter &p, int picture)
{
    const QRectF face = faceRect();
    QPainterPath side;
    // A band from the face's widest line down Depth, joined to the face lowered by Depth. The face
    // drawn later hides the upper part, so only the lower rim shows.
    side.addRect(face.left(), Centre.y(), face.width(), Depth);
    side.addEllipse(face.translated(0, Depth));
    side.setFillRule(Qt::WindingFill);

    QLinearGradient curve(face.left(), 0, face.right(), 0);
    curve.setColorAt(0.0, QColor(90, 8, 20));
    curve.setColorAt(0.45, QColor(215, 45, 50));
    curve.setColorAt(0.6, QColor(190, 30, 40));
    curve.setColorAt(1.0, QColor(80, 6, 18));
    p.setPen(QPen(QColor(60, 0, 10), 1.0));
    p.setBrush(curve);
    p.drawPath(side.simplified());

    // Lamps on the side turn with the drum; only the near half shows.
    for (int n = 1; n <= Sectors::Count; ++n) {
        // Lamps sit on sector boundaries, half a sector from each middle, in the same places as
        // the studs.
        const qreal degrees = middleDegrees(picture, n) + SectorDegrees / 2;
        const qreal facing = qSin(qDegreesToRadians(degrees));
        // The sine is positive on the lower, nearer half. Below 0.12 a lamp would sit edge-on near
        // the left or right end.
        if (facing < 0.12)
            continue;
        const QPointF lamp = onEllipse(degrees, 1.0, Depth / 2 + 0.5);
        // Width runs from about 1.39 at the cutoff to 2.8 at the front, foreshortened.
        const qreal w = 1.2 + 1.6 * facing;
        QRadialGradient glow(lamp, 4.5);
        glow.setColorAt(0.0, QColor(255, 250, 200, 220));
        glow.setColorAt(1.0, QColor(255, 220, 80, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(lamp, 4.5, 4.5);
        p.setBrush(QColor(255, 244, 170));
        p.drawEllipse(lamp, w, 2.2);
    }
}

QPainterPath wedge(qreal middle, qreal radius)
{
    QPainterPath path;
    path.moveTo(0, 0);
    // QPainterPath counts degrees counter-clockwise; ours grow clockwise.
    path.arcTo(disc(radius), -(middle - SectorDegrees / 2), -SectorDegrees);
    path.closeSubpath();
    return path;
}

void paintFace(QPainter &p, int picture)
{
    p.save();
    // `true` combines the disc transform with the caller's, so `paint` still draws into whatever
    // transform it was given.
    p.setTransform(discToPicture(), true);

    QRadialGradient gold(QPointF(-30, -40), 1.6 * RadiusX);
    gold.setColorAt(0.0, QColor(255, 236, 140));
    gold.setColorAt(0.5, QColor(226, 170, 40));
    gold.setColorAt(1.0, QColor(150, 96, 10));
    p.setPen(QPen(QColor(110, 70, 0), 1.2));
    p.setBrush(gold);
    p.drawEllipse(disc(RadiusX));

    for (int n = 1; n <= Sectors::Count; ++n) {
        p.setPen(QPen(QColor(150, 150, 150), 0.8));
        p.setBrush(DrumSymbols::ground(isBlack(n)));
        p.drawPath(wedge(middleDegrees(picture, n), SectorEdge));
    }

    for (int n = 1; n <= Sectors::Count; ++n) {
        const qreal middle = middleDegrees(picture, n);
        p.save();
        // At middle −90 the rotation is 0, so the symbol under the arrow stands upright. The
        // translation then moves it outward along its own up axis.
        p.rotate(middle + 90.0); // the symbol's top faces the rim
        p.translate(0, -SymbolRadius);
        DrumSymbols::paint(p, Sectors::sector(n), isBlack(n));
        p.restore();
    }

    // Studs between the sectors, on the rim.
    for (int n = 1; n <= Sectors::Count; ++n) {
        const qreal a = qDegreesToRadians(middleDegrees(picture, n) + SectorDegrees / 2);
        // 0.965 is halfway across the rim band from 0.93 to 1.0.
        const QPointF stud(0.965 * RadiusX * qCos(a), 0.965 * RadiusX * qSin(a));
        QRadialGradient shine(stud + QPointF(-1, -1.2), 3.4);
        shine.setColorAt(0.0, Qt::white);
        shine.setColorAt(1.0, QColor(120, 120, 130));
        p.setPen(QPen(QColor(70, 60, 40), 0.6));
        p.setBrush(shine);
        p.drawEllipse(stud, 3.0, 3.0);
    }

    QRadialGradient hub(QPointF(-5, -6), 22);
    hub.setColorAt(0.0, QColor(255, 245, 190));
    hub.setColorAt(0.45, QColor(230, 170, 30));
    hub.setColorAt(1.0, QColor(140, 80, 0));
    p.setPen(QPen(QColor(90, 50, 0), 1.0));
    p.setBrush(hub);
    // The hub covers the point where all wedges meet.
    p.drawEllipse(disc(17));
    p.setBrush(QColor(200, 30, 40));
    p.drawEllipse(disc(7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(-2.5, -2.5), 2.2, 2.2);
    // Restoring before the sheen keeps the light out of the rotation-free disc transform, in plain
    // picture coordinates.
    p.restore();

    // Studio light on the face; it stays put while the drum turns.
    QRadialGradient sheen(onEllipse(-130, 0.45), 0.9 * RadiusX);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 46));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawEllipse(faceRect());
}

void paintArrow(QPainter &p)
{
    // The body is 22 wide, running from under the bracket at y 7 to 19 px above the tip, then
    // narrowing to the tip.
    const QPointF tip = arrowTip();
    const qreal x = tip.x();
    const QPolygonF shape({QPointF(x - 11, 7), QPointF(x + 11, 7), QPointF(x + 11, tip.y() - 19),
                           tip, QPointF(x - 11, tip.y() - 19)});

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow, offset by (3, 4), is drawn first so the arrow covers it.
    p.drawPolygon(shape.translated(3, 4));

    // The bracket that holds the arrow over the drum.
    QLinearGradient steel(x - 16, 0, x + 16, 0);
    steel.setColorAt(0.0, QColor(90, 95, 105));
    steel.setColorAt(0.5, QColor(220, 225, 232));
    steel.setColorAt(1.0, QColor(90, 95, 105));
    p.setPen(QPen(QColor(50, 50, 60), 1.0));
    p.setBrush(steel);
    p.drawRoundedRect(QRectF(x - 16, 1, 32, 8), 3, 3);

    QLinearGradient yellow(x - 11, 0, x + 11, 0);
    yellow.setColorAt(0.0, QColor(255, 200, 0));
    yellow.setColorAt(0.4, QColor(255, 250, 120));
    yellow.setColorAt(1.0, QColor(235, 165, 0));
    p.setPen(QPen(QColor(110, 60, 0), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(yellow);
    p.drawPolygon(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 40));
    p.drawEllipse(QPointF(x, 14), 3, 3);
}

} // namespace

QRectF faceRect()
{
    return {Centre.x() - RadiusX, Centre.y() - RadiusY, 2 * RadiusX, 2 * RadiusY};
}

QPointF arrowTip()
{
    return {Centre.x(), Centre.y() - ArrowReach * RadiusY};
}

void paint(QPainter &painter, int picture)
{
    // Only pictures 1..PictureCount have a sector under the arrow.
    Q_ASSERT(picture >= 1 && picture <= PictureCount);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintShadow(painter);
    paintSide(painter, picture);
    paintFace(painter, picture);
    paintArrow(painter);
    painter.restore();
}

QImage render(int picture, qreal devicePixelRatio, const QImage &backdrop)
{
    // The size is in physical pixels, e.g. 448 × 372 at ratio 2. The ratio set next lets all
    // drawing stay in logical pixels.
    QImage image(PictureSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (!backdrop.isNull())
        painter.drawImage(QPointF(0, 0), backdrop);
    paint(painter, picture);
    return image;
}

} // namespace Drum

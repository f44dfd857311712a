/*
 * Sets up the checkable sound key and paints it. The constructor fixes the key's place, its focus
 * policy and its accessible texts. paintEvent draws the classic key face, then the focus mark if
 * the key has focus, then a loudspeaker: with two sound waves while checked, or crossed out while
 * not.
 */
#include "soundswitch.h"

#include "classicbutton.h"
#include "studiolook.h"

#include <QPainter>
#include <QPainterPath>

SoundSwitch::SoundSwitch(QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("SoundSwitch"));
    setCheckable(true);
    // Place is a fixed rectangle in window coordinates, 28 x 22 pixels at (854, 30), so the key
    // never follows a layout.
    setGeometry(Place);
    // A click leaves the keyboard focus where the game had it.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("Звук"));
    setToolTip(QStringLiteral("Включает и выключает звуки студии; то же делает клавиша F2"));
    setAccessibleDescription(toolTip());
}

void SoundSwitch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const bool sunken = isDown();
    ClassicButton::paintFace(p, r, palette(), sunken);
    if (hasFocus())
        StudioLook::paintFocusMark(p, r);

    p.setRenderHint(QPainter::Antialiasing);
    // Moving the origin to the key's centre lets the speaker be drawn around zero: for a 28 x 22
    // key, the origin lands at (14, 11), or (15, 12) while pressed, so the glyph sinks with the
    // face.
    p.translate(QRectF(r).center() + QPointF(sunken ? 1 : 0, sunken ? 1 : 0));
    const QColor ink = palette().color(QPalette::ButtonText);
    // The loudspeaker: a box and its cone, facing right.
    QPainterPath speaker;
    speaker.moveTo(-7, -2);
    speaker.lineTo(-4, -2);
    speaker.lineTo(0, -6);
    speaker.lineTo(0, 6);
    speaker.lineTo(-4, 2);
    speaker.lineTo(-7, 2);
    speaker.closeSubpath();
    p.fillPath(speaker, ink);
    p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
    if (isChecked()) {
        // Angles are in sixteenths of a degree: each arc starts at -50° and spans 100°, opening
        // rightwards, centred at (1, 0) and (3, 0) ahead of the cone.
        p.drawArc(QRectF(-3, -4, 8, 8), -50 * 16, 100 * 16);
        p.drawArc(QRectF(-4, -7, 14, 14), -50 * 16, 100 * 16);
    } else {
        p.drawLine(QPointF(2.5, -3), QPointF(8.5, 3));
        p.drawLine(QPointF(2.5, 3), QPointF(8.5, -3));
    }
}

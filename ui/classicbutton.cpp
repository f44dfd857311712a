/*
 * Draws a bevelled push button by hand. paintFace fills the face, then lights the top and left
 * edges and shades the bottom and right, swapping them while the button is held down; a raised
 * face also gets an inner dark line. The focus mark is painted before the caption. The caption is
 * centred in a room one pixel narrower on each side, wraps only when it does not fit on one line,
 * and moves one pixel down and right while pressed.
 */
#include "classicbutton.h"

#include "studiolook.h"

#include <QPainter>

QRect ClassicButton::captionRoom(const QRect &face)
{
    return face.adjusted(1, 0, -1, 0);
}

int ClassicButton::captionFlags(const QFontMetrics &metrics, const QRect &room, const QString &caption)
{
    // A caption 80 pixels wide in a 78-pixel room wraps; one of 78 or less stays on a single
    // centred line.
    const bool oneLine = metrics.horizontalAdvance(caption) <= room.width();
    return Qt::AlignCenter | (oneLine ? 0 : Qt::TextWordWrap);
}

void ClassicButton::paintFace(QPainter &p, const QRect &r, const QPalette &pal, bool sunken)
{
    p.fillRect(r, pal.color(QPalette::Button));

    const QColor light = pal.color(QPalette::Light);
    const QColor dark = pal.color(QPalette::Dark);
    const QColor shadow = pal.color(QPalette::Shadow);
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    p.setPen(sunken ? shadow : light);
    p.drawLine(x1, y1, x2 - 1, y1);
    p.drawLine(x1, y1, x1, y2 - 1);
    p.setPen(sunken ? light : shadow);
    p.drawLine(x1, y2, x2, y2);
    p.drawLine(x2, y1, x2, y2);
    // The inner dark line is drawn only on a raised face larger than 4 pixels in each direction,
    // which leaves room for it inside the outer edges.
    if (!sunken && r.width() > 4 && r.height() > 4) {
        p.setPen(dark);
        p.drawLine(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
        p.drawLine(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
    }
}

void ClassicButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const QPalette &pal = palette();
    const bool sunken = isDown();
    paintFace(p, r, pal, sunken);
    // Before the caption: a capital that reaches the mark (Щ's tail) stays whole.
    if (hasFocus())
        StudioLook::paintFocusMark(p, r);

    // The shift while pressed makes the caption appear to sink with the face.
    const QRect textRect = captionRoom(r).translated(sunken ? 1 : 0, sunken ? 1 : 0);
    const int flags = captionFlags(fontMetrics(), textRect, text());
    if (isEnabled()) {
        p.setPen(pal.color(QPalette::ButtonText));
        p.drawText(textRect, flags | Qt::TextShowMnemonic, text());
    } else {
        // Etched grey text, as a disabled console key.
        p.setPen(pal.color(QPalette::Light));
        // The light copy, offset by one pixel and drawn first, shows under the dark copy as an
        // etched edge.
        p.drawText(textRect.translated(1, 1), flags, text());
        p.setPen(pal.color(QPalette::Dark));
        p.drawText(textRect, flags, text());
    }
}

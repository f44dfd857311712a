#include "classicbutton.h"

#include <QPainter>

#include <algorithm>

void ClassicButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const QPalette &pal = palette();
    const bool sunken = isDown();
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
    if (!sunken && r.width() > 4 && r.height() > 4) {
        p.setPen(dark);
        p.drawLine(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
        p.drawLine(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
    }

    // Fonts wider than the design's narrow bitmap face are squeezed to fit the face.
    QFont f = font();
    const int room = r.width() - 4;
    const int needed = QFontMetrics(f).horizontalAdvance(text());
    if (needed > room && room > 0) {
        f.setStretch(std::max(70, 100 * room / needed));
        p.setFont(f);
    }
    const QRect textRect = r.translated(sunken ? 1 : 0, sunken ? 1 : 0);
    if (isEnabled()) {
        p.setPen(pal.color(QPalette::ButtonText));
        p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    } else {
        // Etched grey text, as a disabled console key.
        p.setPen(light);
        p.drawText(textRect.translated(1, 1), Qt::AlignCenter, text());
        p.setPen(dark);
        p.drawText(textRect, Qt::AlignCenter, text());
    }
    if (hasFocus() && r.width() > 8 && r.height() > 8) {
        p.setPen(QPen(pal.color(QPalette::ButtonText), 1, Qt::DotLine));
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

/*
 * Supplies fixed colours, pixel-sized fonts, the console palette and the focus mark, shared by the
 * controls so that their look does not follow the desktop theme.
 */
#include "studiolook.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace StudioLook {

using ControlTable::Colour;
using ControlTable::Font;

// Where the desktop has no classic colour table: these stand for its system colours.
QColor colourOf(Colour colour)
{
    switch (colour) {
    case Colour::Workspace: return QColor(128, 128, 128);
    case Colour::WindowBackground: return Qt::white;
    case Colour::ButtonFace: return QColor(192, 192, 192);
    case Colour::Yellow: return QColor(255, 255, 0);
    // Colour::None falls through to a default-constructed QColor, which is invalid.
    case Colour::None: break;
    }
    return {};
}

QStringList fontFamilies()
{
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
            QStringLiteral("Sans Serif")};
}

QFont fontOf(Font font)
{
    QFont f;
    // The families are tried in order; the SansSerif hint applies only when none of them is
    // installed.
    f.setFamilies(fontFamilies());
    f.setStyleHint(QFont::SansSerif);
    switch (font) {
    // The pixel sizes are the point sizes at 96 dpi: 8.25 pt gives 11 px, 9.75 pt gives 13, and 12
    // pt gives 16. Default and Bold8 differ only in weight.
    case Font::Default: f.setPixelSize(11); break;
    case Font::Bold8: f.setPixelSize(11), f.setBold(true); break;
    case Font::Bold10: f.setPixelSize(13), f.setBold(true); break;
    case Font::Bold12: f.setPixelSize(16), f.setBold(true); break;
    }
    return f;
}

void setBack(QWidget *w, const QColor &colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::Button, colour);
    w->setPalette(pal);
    // Without autofill, the Window colour would not be painted behind the widget.
    w->setAutoFillBackground(true);
}

QPalette consolePalette()
{
    QPalette pal;
    pal.setColor(QPalette::Button, colourOf(Colour::ButtonFace));
    pal.setColor(QPalette::ButtonText, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Light, Qt::white);
    pal.setColor(QPalette::Dark, QColor(128, 128, 128));
    pal.setColor(QPalette::Shadow, Qt::black);
    return pal;
}

void paintFocusMark(QPainter &painter, const QRect &rect)
{
    const int w = FocusMarkWidth;
    // Saving and restoring keeps the clip from leaking into what the caller draws afterwards, such
    // as the sound key's speaker.
    painter.save();
    // The clip is a band w pixels wide: on a 17 x 13 key with w = 3, the inner 11 x 7 is cut out,
    // so both fills touch only the edge.
    painter.setClipRegion(QRegion(rect).subtracted(rect.adjusted(w, w, -w, -w)));
    painter.fillRect(rect, Qt::black);
    // The inset leaves the outermost pixel black and the remaining two pixels of the band yellow.
    painter.fillRect(rect.adjusted(1, 1, -1, -1), colourOf(Colour::Yellow));
    painter.restore();
}

} // namespace StudioLook

#pragma once

#include <QPushButton>

class QPainter;

// A push button drawn in the flat-bevel look of the studio's console, with its
// caption centred over the whole face: the letter buttons are only 17 x 13 pixels,
// too small for a style's margins. The keyboard focus shows as the studio's focus mark.
class ClassicButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // Where the caption goes inside the bevel of a face this size.
    static QRect captionRoom(const QRect &face);
    // How the caption is drawn there: on one line where it fits, else broken into
    // lines at its blanks, as a console key prints a long caption.
    static int captionFlags(const QFontMetrics &metrics, const QRect &room, const QString &caption);
    // The console key's grey face and bevel, raised or pressed in.
    static void paintFace(QPainter &painter, const QRect &face, const QPalette &palette, bool sunken);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#pragma once

#include <QPushButton>

// A push button drawn in the flat-bevel look of the studio's console, with its
// caption centred over the whole face: the letter buttons are only 17 x 13 pixels,
// too small for a style's margins.
class ClassicButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

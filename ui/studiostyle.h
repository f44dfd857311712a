#pragma once

#include <QPixmap>
#include <QProxyStyle>

#include <optional>

// Fusion, with one difference that no one sees: a group box's frame (the letter
// panel's) is drawn from Fusion's own picture read as the PNG it is. Fusion reads it
// by file name with format detection, and Qt then loads every image format plugin
// installed (SVG, JPEG, GIF, ICO and the libraries behind them, half a MiB) only to
// ask each whether it reads PNG; the game reads no other image file.
class StudioStyle : public QProxyStyle
{
public:
    StudioStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

private:
    QRect groupBoxFrame(const QStyleOption &option, const QWidget *widget) const;

    mutable QPixmap m_groupBoxFrame; // read at the first frame drawn
    // Fusion before Qt 6.5 or so hands the frame the whole box and leaves out the
    // title there; later ones hand it the frame's own rectangle. Asked at the first
    // frame drawn, in that frame's font: asked sooner, in the default font, it would
    // load a font the game never shows.
    mutable std::optional<bool> m_frameGivenWhole;
};

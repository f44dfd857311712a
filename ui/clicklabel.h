#pragma once

#include <QLabel>

// A label that reports clicks: one click, or a double-click after the first click
// of the pair, never a second click for it. A key may click it too. With the keyboard
// focus it shows the studio's focus mark over its face, its caption included, so the
// hidden letter of a closed cell stays hidden.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    void click() { Q_EMIT clicked(); }

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressed = false;
};

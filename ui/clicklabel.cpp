/*
 * Turns left-button mouse events into the label's signals, and paints the focus mark over the
 * finished label.
 */
#include "clicklabel.h"

#include "studiolook.h"

#include <QMouseEvent>
#include <QPainter>

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Dragging off the label before letting go cancels the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        Q_EMIT clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Cleared so the release that ends the pair emits no clicked.
    m_pressed = false;
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter p(this);
        StudioLook::paintFocusMark(p, rect());
    }
}

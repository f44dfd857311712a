#include "keyboardplay.h"

#include "keyboardletters.h"
#include "mainwindow.h"

#include <QAbstractButton>
#include <QKeyEvent>

KeyboardPlay::KeyboardPlay(MainWindow &window)
    : QObject(&window)
    , m_window(window)
{
    window.installEventFilter(this);
}

bool KeyboardPlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const QWidget *panel = m_window.control(Control::Frame1);
    const int index = key->isAutoRepeat() || !panel->isVisible()
        ? 0
        : KeyboardLetters::fromEvent(*key, KeyboardLetters::platformGivesKeycodes());
    if (!index)
        return false;
    // The button's own click, so a disabled letter stays silent like under the mouse.
    static_cast<QAbstractButton *>(m_window.control(Controls::letterButton(index)))->click();
    return true;
}

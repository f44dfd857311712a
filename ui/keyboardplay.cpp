#include "keyboardplay.h"

#include "keyboardletters.h"
#include "mainwindow.h"

#include "clicklabel.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

bool pressesFocused(const QKeyEvent &key)
{
    if (key.isAutoRepeat() || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
}

} // namespace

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
    if (pressesFocused(*key))
        return pressFocused();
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

// The focused control's own click, and only while it is there to be clicked: a
// button that a key reaches here did not take the key itself.
bool KeyboardPlay::pressFocused()
{
    QWidget *focused = m_window.focusWidget();
    if (!focused || !focused->isEnabled() || !focused->isVisible())
        return false;
    if (auto *button = qobject_cast<QAbstractButton *>(focused)) {
        button->click();
        return true;
    }
    if (auto *cell = qobject_cast<ClickLabel *>(focused)) {
        cell->click();
        return true;
    }
    return false;
}

#include "keyboardplay.h"

#include "clicklabel.h"
#include "game.h"
#include "keyboardletters.h"
#include "mainwindow.h"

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

KeyboardPlay::KeyboardPlay(MainWindow &window, const Game &game)
    : QObject(&window)
    , m_window(window)
    , m_game(game)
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

// A closed cell is the one shown black: the board as the player sees it.
void KeyboardPlay::letClosedCellsTakeFocus()
{
    const GameState &s = m_game.state();
    const bool plusTurn = !m_game.ended() && s.PlusActive && s.CurrentPlayer == 1;
    for (int n = 1; n <= Controls::CellCount; ++n) {
        QWidget *cell = m_window.control(Controls::cell(n));
        const bool closed = cell->palette().color(QPalette::Window) == Qt::black;
        const bool takesFocus = plusTurn && closed;
        cell->setFocusPolicy(takesFocus ? Qt::TabFocus : Qt::NoFocus);
        if (!takesFocus && cell->hasFocus())
            cell->clearFocus();
    }
}

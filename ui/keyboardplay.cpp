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
    // A held Escape hurries once.
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        if (!key->isAutoRepeat())
            m_window.hurry();
        return true;
    }
    const int index = key->isAutoRepeat() || m_game.moment() != Moment::NameLetter
        ? 0
        : KeyboardLetters::fromEvent(*key, KeyboardLetters::platformGivesKeycodes());
    if (!index)
        return false;
    // Through the button's own click, as under the mouse; a used letter is refused.
    static_cast<QAbstractButton *>(m_window.control(Controls::letterButton(index)))->click();
    return true;
}

// The focused control's own click: a button that a key reaches here did not take the
// key itself. The rules refuse what does not belong to the moment.
bool KeyboardPlay::pressFocused()
{
    QWidget *focused = m_window.focusWidget();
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

void KeyboardPlay::letClosedCellsTakeFocus()
{
    const bool plusTurn = m_game.moment() == Moment::OpenCell;
    for (int n = 1; n <= Controls::CellCount; ++n) {
        QWidget *cell = m_window.control(Controls::cell(n));
        const bool takesFocus = plusTurn && m_game.state().board.cell(n).closed;
        cell->setFocusPolicy(takesFocus ? Qt::TabFocus : Qt::NoFocus);
        if (!takesFocus && cell->hasFocus())
            cell->clearFocus();
    }
}

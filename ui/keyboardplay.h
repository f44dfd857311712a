#pragma once

#include <QObject>

class Game;
class MainWindow;

// The keys of the studio window. While the letter panel is open a letter key names
// its letter through the letter's own button. Return, Enter and Space press the
// focused button or board cell, whatever the platform's theme lets a button do on
// its own (many leave Return to dialogs). During the human's Plus turn the closed
// cells take the focus with Tab, in board order, so a key can open one; at any other
// time Tab passes the cells by. Escape hurries the game. Every other key keeps its
// usual meaning.
class KeyboardPlay : public QObject
{
public:
    KeyboardPlay(MainWindow &window, const Game &game);

    // Lets exactly the cells that may be opened now take the focus; the window calls
    // it before Tab moves the focus and whenever a cell changes colour.
    void letClosedCellsTakeFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool pressFocused();

    MainWindow &m_window;
    const Game &m_game;
};

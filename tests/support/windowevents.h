#pragma once

#include "game.h"

#include <QList>
#include <QString>

// A click or key the human can cause, as the window hands it to the rules, and the
// moments in which the rules take it: a button or a letter only while it is offered,
// a cell only on the Plus sector, the double-click at any time.
struct WindowEvent {
    enum class Kind { Spin, SayWord, TakePrize, PlayOn, Letter, Cell, DoubleClick };

    Kind kind;
    int number = 0; // the letter's alphabet index, the cell's number

    Game::Handled deliver(Game &game) const;
    bool deliverableIn(const GameState &state) const;
    QString name() const;
};

// Every window event: the four buttons, the 32 letters, the 14 cells, the double-click.
QList<WindowEvent> allWindowEvents();

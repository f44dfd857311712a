#pragma once

#include "gamestate.h"

#include <QString>
#include <QStringList>

#include <array>

// The endings a game played from a usable base can have, in a fixed order.
constexpr std::array<Ending, 6> PlayedEndings = {Ending::PrizeTaken,         Ending::WrongWord,
                                                 Ending::ComputerSolvedEarly, Ending::ComputerSolvedLast,
                                                 Ending::HumanWins,          Ending::HumanOutscored};

const char *endingName(Ending ending);

// Empty when a finished game looks as its ending says: the ending is one of the
// played ones, the last box (and no box before it) shows the design's final message
// for it, and it fits the tour, the player in turn and the scores. Otherwise what is
// wrong.
QString checkEnding(const QStringList &messages, const GameState &state);

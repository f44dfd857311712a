#pragma once

#include "cue.h"
#include "gamestate.h"

#include <QString>
#include <QStringList>

#include <array>

// The endings a game played from a usable base can have, in a fixed order.
constexpr std::array<Ending, 6> PlayedEndings = {Ending::PrizeTaken,         Ending::WrongWord,
                                                 Ending::ComputerSolvedEarly, Ending::ComputerSolvedLast,
                                                 Ending::HumanWins,          Ending::HumanOutscored};

const char *endingName(Ending ending);

class FakeScreen;

// Empty when a finished game looks and sounds as its ending says: the ending is one of
// the played ones, the last box (and no box before it) shows the design's final
// message for it, the ending's cue is the last heard and came as that box opened, and
// it fits the tour, the player in turn and the scores. Otherwise what is wrong.
QString checkEnding(const FakeScreen &screen, const GameState &state);

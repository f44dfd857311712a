#pragma once

#include "gamestate.h"

#include <QString>
#include <QStringList>

#include <optional>

// The messages that end a game, and whether the one shown fits the final state.
enum class Ending { Prize, WrongWord, LostEarly, LostLast, Won, Outscored };
constexpr int EndingCount = 6;

std::optional<Ending> endingOf(const QString &message);
const char *endingName(Ending ending);

// Empty when the messages of a finished game hold exactly one ending and it agrees
// with the tour, the solver and the scores; otherwise what is wrong.
QString checkEnding(const QStringList &messages, const GameState &state);

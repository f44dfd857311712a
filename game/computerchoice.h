#pragma once

#include "gamestate.h"

#include <QStringView>

class Random;

// A computer player's letter: in the sure choice a letter of the word, otherwise any
// letter; never one already named. Each qualifying letter is equally likely. When
// the word holds no unnamed letter the choice falls back to any unnamed letter.
// Returns the alphabet index, or 0 when every letter is named.
int chooseComputerLetter(bool sure, const LetterFlags &used, QStringView word, Random &rng);

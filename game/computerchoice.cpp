/*
 * Picks a computer player's letter by gathering the eligible alphabet indexes and drawing one of
 * them with the given Random.
 */
#include "computerchoice.h"

#include "alphabet.h"

#include "random.h"

#include <QVarLengthArray>

int chooseComputerLetter(bool sure, const LetterFlags &used, QStringView word, Random &rng)
{
    QVarLengthArray<int, Alphabet::Size> candidates;
    auto collect = [&](bool mustBeInWord) {
        for (int i = 1; i <= Alphabet::Size; ++i) {
            if (!used(i) && (!mustBeInWord || word.contains(Alphabet::capital(i))))
                candidates.append(i);
        }
    };
    if (sure)
        collect(true);
    // Runs when the choice is not sure, or when the word holds no unnamed letter; this pass
    // accepts any unnamed letter.
    if (candidates.isEmpty())
        collect(false);
    if (candidates.isEmpty())
        return 0;
    return candidates[qsizetype(rng.below(quint64(candidates.size())))];
}

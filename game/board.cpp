/*
 * Lays a word out centred on the board's cells, each of its letters closed, and tells whether any
 * cell is still closed.
 */
#include "board.h"

#include <algorithm>

int Board::firstCell(qsizetype wordLength)
{
    // Length 5 gives (14 - 5) / 2 + 1 = 5, so the word fills cells 5..9.
    return wordLength >= Size ? 1 : int(Size - wordLength) / 2 + 1;
}

void Board::clear()
{
    m_cells.fill({});
}

void Board::layOut(QStringView word)
{
    clear();
    const int first = firstCell(word.size());
    const int shown = int(std::min<qsizetype>(word.size(), Size));
    for (int i = 0; i < shown; ++i)
        m_cells[first - 1 + i] = {word[i], true};
}

bool Board::anyClosed() const
{
    return std::any_of(m_cells.begin(), m_cells.end(), [](const Cell &c) { return c.closed; });
}

#pragma once

#include "controls.h"

#include <QChar>
#include <QStringView>

#include <array>

// The 14 cells of the scoreboard, one under each of the window's. A cell of the word
// is closed (black) until its letter is named; cells beyond the word are blank (white,
// no letter).
class Board
{
public:
    static constexpr int Size = Controls::CellCount;

    struct Cell {
        QChar letter; // null for a blank cell
        bool closed = false;
        friend bool operator==(const Cell &, const Cell &) = default;
    };

    // First cell (1-based) of a word of this length; longer words start at 1 and
    // show their first 14 letters. An odd spare cell goes to the right.
    static int firstCell(qsizetype wordLength);

    void clear();
    void layOut(QStringView word);

    const Cell &cell(int n) const { return m_cells[n - 1]; } // 1..14
    Cell &cell(int n) { return m_cells[n - 1]; }
    bool anyClosed() const;

    friend bool operator==(const Board &, const Board &) = default;

private:
    std::array<Cell, Size> m_cells{};
};

#pragma once

#include <QString>

// The 16 drum sectors, numbered in the order they come under the arrow.
// The rules and the drum pictures both read this table.
namespace Sectors {

constexpr int Count = 16;

enum class Kind {
    Points,    // a fixed number of points per opened cell
    Double,    // points per cell = the spinner's own score
    Quadruple, // points per cell = three times the spinner's score
    Prize,     // 25 points, or the human may take the prize
    Plus,      // open any closed cell, no points
    Pass,      // the turn passes
    Bankrupt,  // the spinner's score drops to 0 and the turn passes
};

struct Sector {
    Kind kind;
    qint16 points; // Points and Prize only
    const char16_t *sentence;
};

const Sector &sector(int number); // 1..16
inline QString sentence(int number) { return QString::fromUtf16(sector(number).sentence); }

// Letter, prize and plus sectors let the spinner name a letter; the others pass the turn.
inline bool passesTurn(Kind kind) { return kind == Kind::Pass || kind == Kind::Bankrupt; }

} // namespace Sectors

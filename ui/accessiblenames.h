#pragma once

#include "controls.h"

#include <QString>

// What a screen reader says for each control. A closed cell holds its hidden letter
// as a black-on-black caption, so a cell's name comes from its state, never from
// that caption; a score says whose it is; the host's label is named by his sentence,
// so each new sentence is announced as a change of its name.
namespace AccessibleNames {

enum class CellState { Blank, Closed, Open };

QString cell(int n, CellState state, const QString &caption);
QString score(Control label, const QString &caption); // PlayerScore, P2score, P3score
QString host(const QString &sentence);

// Any control from its caption; a cell from its state (its letter is told only once
// it is open).
QString of(Control c, const QString &caption, CellState cellState = CellState::Blank);
QString description(Control c);

} // namespace AccessibleNames

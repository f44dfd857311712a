#pragma once

#include "controls.h"

#include <array>

class PictureStore;
class QWidget;

// Makes Form1's widgets from the control table: kind, place, font,
// colour, tab order, and the names assistive technology hears first. It connects
// nothing: the window wires the events to its game.
namespace ControlFactory {

using Widgets = std::array<QWidget *, int(Control::Count)>;

// Every widget of the table, on form; Form1's slot holds form itself, the stored
// pictures' and the timers' slots stay empty (they are no widgets). The picture
// boxes show what pictures stores.
Widgets buildWidgets(QWidget *form, const PictureStore &pictures);

} // namespace ControlFactory

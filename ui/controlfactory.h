#pragma once

#include "controls.h"

#include <array>

class PictureStore;
class QObject;
class QTimer;
class QWidget;

// Makes Form1's widgets and timers from the control table: kind, place, font,
// colour, tab order, and the names assistive technology hears first. It connects
// nothing: the window wires the events to its game.
namespace ControlFactory {

using Widgets = std::array<QWidget *, int(Control::Count)>;
using Timers = std::array<QTimer *, Controls::TimerCount>; // from Timer1 on

// Every widget of the table, on form; Form1's slot holds form itself, the stored
// pictures' and the timers' slots stay empty (they are no widgets). The picture
// boxes show what pictures stores.
Widgets buildWidgets(QWidget *form, const PictureStore &pictures);

// The timers as the design has them at start, children of owner.
Timers buildTimers(QObject *owner);

} // namespace ControlFactory

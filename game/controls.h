#pragma once

#include "alphabet.h"
#include "sectors.h"

#include <QString>

#include <array>

// How many there are of each run of alike controls; everything else that counts
// cells, letter buttons or drum pictures reads these.
namespace Controls {

constexpr int CellCount = 14;
// A drum picture for each sector, then the host with his mouth open and closed.
constexpr int StoredPictureCount = Sectors::Count + 2;

} // namespace Controls

// Every control of the window; the design table (controltable.cpp) gives each its Qt
// object name and the rest of its design. Runs of alike controls are contiguous.
enum class Control : int {
    Form1,
    Command1, Command2, Command3, Command4,
    OrvoWords, Label15, Label16, Label17, Label18, PlayerScore, P2score, P3score,
    Label1, // the board cells Label1..Label14
    Frame1 = Label1 + Controls::CellCount,
    LetterA, // the letter buttons in alphabet order
    Baraban = LetterA + Alphabet::Size,
    Picture1,
    Picture2, // the stored pictures Picture2..Picture19
    Timer1 = Picture2 + Controls::StoredPictureCount,
    BarRotate,
    OrvoTalk,
    Count
};

namespace Controls {

constexpr int TimerCount = int(Control::Count) - int(Control::Timer1);
// In the order their ticks come when due at the same moment.
constexpr std::array<Control, TimerCount> Timers = {Control::Timer1, Control::BarRotate, Control::OrvoTalk};
constexpr int timerSlot(Control timer) { return int(timer) - int(Control::Timer1); }

constexpr Control offset(Control first, int n) { return Control(int(first) + n); }

constexpr Control cell(int n) { return offset(Control::Label1, n - 1); }                  // 1..14
constexpr Control letterButton(int index) { return offset(Control::LetterA, index - 1); } // 1..32
constexpr Control picture(int n) { return offset(Control::Picture1, n - 1); }             // 1..19
constexpr Control drumPicture(int k) { return picture(k + 1); }                           // 1..16
constexpr Control MouthOpenPicture = offset(Control::Picture2, Sectors::Count);
constexpr Control MouthClosedPicture = offset(Control::Picture2, Sectors::Count + 1);
static_assert(int(MouthClosedPicture) + 1 == int(Control::Timer1));

// 1..14 for a board cell, else 0.
constexpr int cellNumber(Control c)
{
    const int n = int(c) - int(Control::Label1) + 1;
    return n >= 1 && n <= CellCount ? n : 0;
}

// 1..32 for a letter button, else 0.
constexpr int letterIndex(Control c)
{
    const int i = int(c) - int(Control::LetterA) + 1;
    return i >= 1 && i <= Alphabet::Size ? i : 0;
}

// The rest of the design is in ControlTable; these read it.
QString name(Control c);

// How the window's timers stand when it is created.
struct TimerDesign {
    int intervalMs;
    bool enabled;
};
TimerDesign timerDesign(Control timer);

} // namespace Controls

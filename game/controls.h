#pragma once

#include <QString>

// Every control of the window, by the name it carries as a Qt object name.
// Runs of alike controls (cells, letter buttons, stored pictures) are contiguous.
enum class Control : int {
    Form1,
    Command1, Command2, Command3, Command4,
    OrvoWords, Label15, Label16, Label17, Label18, PlayerScore, P2score, P3score,
    Label1, // the 14 board cells Label1..Label14
    Frame1 = Label1 + 14,
    LetterA, // the 32 letter buttons in alphabet order
    Baraban = LetterA + 32,
    Picture1,
    Picture2, // the 18 stored pictures Picture2..Picture19
    Timer1 = Picture2 + 18,
    BarRotate,
    OrvoTalk,
    Count
};

namespace Controls {

constexpr int CellCount = 14;
constexpr int StoredPictureCount = 18;

constexpr Control offset(Control first, int n) { return Control(int(first) + n); }

constexpr Control cell(int n) { return offset(Control::Label1, n - 1); }                  // 1..14
constexpr Control letterButton(int index) { return offset(Control::LetterA, index - 1); } // 1..32
constexpr Control picture(int n) { return offset(Control::Picture1, n - 1); }             // 1..19
constexpr Control drumPicture(int k) { return picture(k + 1); }                           // 1..16
constexpr Control MouthOpenPicture = picture(18);
constexpr Control MouthClosedPicture = picture(19);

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
    return i >= 1 && i <= 32 ? i : 0;
}

QString name(Control c);

// How the window's timers stand when it is created.
struct TimerDesign {
    int intervalMs;
    bool enabled;
};
TimerDesign timerDesign(Control timer);

} // namespace Controls

/*
 * Maps each Control to its Qt object name and each timer to its start-up interval and state.
 * Controls before Label1 take their names from a fixed list. The runs of cells, letter buttons and
 * pictures build theirs from a number or from the alphabet. name() builds every name once into a
 * table indexed by the enum value.
 */
#include "controls.h"

#include "alphabet.h"

#include <array>

namespace Controls {

namespace {

QString buildName(Control c)
{
    static constexpr std::array<const char *, 13> Fixed = {
        "Form1",   "Command1", "Command2", "Command3", "Command4",    "OrvoWords", "Label15",
        "Label16", "Label17",  "Label18",  "PlayerScore", "P2score", "P3score",
    };
    // Fixed holds one name for each enum value from Form1 to P3score, 13 in all, so the enum value
    // is its index.
    if (int(c) < int(Control::Label1))
        return QString::fromLatin1(Fixed[int(c)]);
    if (const int n = cellNumber(c))
        return QStringLiteral("Label%1").arg(n);
    if (c == Control::Frame1)
        return QStringLiteral("Frame1");
    if (const int i = letterIndex(c))
        return QString::fromLatin1(Alphabet::letter(i).buttonName);
    if (c == Control::Baraban)
        return QStringLiteral("Baraban");
    // Picture1 gives 1, and the stored pictures follow it up to Picture19.
    if (c >= Control::Picture1 && c < Control::Timer1)
        return QStringLiteral("Picture%1").arg(int(c) - int(Control::Picture1) + 1);
    switch (c) {
    case Control::Timer1: return QStringLiteral("Timer1");
    case Control::BarRotate: return QStringLiteral("BarRotate");
    case Control::OrvoTalk: return QStringLiteral("OrvoTalk");
    default: return {};
    }
}

} // namespace

// Built once: names are asked for on every picture change of the drum and the host.
QString name(Control c)
{
    static const std::array<QString, int(Control::Count)> names = [] {
        std::array<QString, int(Control::Count)> all;
        for (int i = 0; i < int(Control::Count); ++i)
            all[i] = buildName(Control(i));
        return all;
    }();
    return names[int(c)];
}

TimerDesign timerDesign(Control timer)
{
    switch (timer) {
    case Control::Timer1: return {1000, true};
    case Control::BarRotate: return {200, false};
    case Control::OrvoTalk: return {100, false};
    // Only the three timers may be asked for.
    default: Q_UNREACHABLE();
    }
}

} // namespace Controls

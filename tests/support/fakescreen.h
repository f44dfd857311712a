#pragma once

#include "screenlog.h"
#include "timeline.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class Game;

// A window without widgets: it keeps what the rules set on each control, answers
// the modal boxes from a script, and runs the three timers on a virtual clock, so a
// test plays minutes of a game in microseconds and always in the same order.
class FakeScreen : public Screen, public ScreenLog
{
public:
    FakeScreen();

    // The game whose handlers the clock calls.
    void attach(Game *game) { m_game = game; }

    // Screen
    void setCaption(Control label, const QString &text) override;
    void setBackColour(Control cell, CellColour colour) override;
    void setEnabled(Control button, bool enabled) override;
    void setVisible(Control control, bool visible) override;
    void setTimerOn(Control timer, bool on) override;
    void setTimerInterval(Control timer, int ms) override;
    void setPicture(Control box, Control stored) override;
    void playCue(Cue cue) override { cues.append(cue); }
    void messageBox(const QString &text) override;
    QString inputBox(const QString &prompt) override;
    void closeWindow(int exitStatus) override;

    // What the window shows.
    const QString &caption(Control c) const { return m_controls[int(c)].caption; }
    std::optional<CellColour> backColour(Control c) const { return m_controls[int(c)].colour; }
    bool isEnabled(Control c) const { return m_controls[int(c)].enabled; }
    bool isVisible(Control c) const { return m_controls[int(c)].visible; }
    std::optional<Control> picture(Control box) const { return m_controls[int(box)].picture; }
    bool timerOn(Control t) const { return m_timers->isOn(t); }
    int timerInterval(Control t) const { return m_timers->interval(t); }
    bool closed() const { return m_closed; }
    int exitStatus() const { return m_exitStatus; }

    // Every sound asked for, kept apart from the trace: a hurried game sounds
    // different from the same game waited through.
    QList<Cue> cues;

    // Modal boxes: every text shown, and the script that answers them.
    QStringList messages;
    QStringList inputPrompts;
    std::function<void(const QString &text)> onMessage;
    std::function<QString(const QString &prompt)> onInput; // unset: the box is cancelled
    bool boxOpen() const { return m_boxOpen; }
    // Game timer ticks that arrived while a box was open: must stay 0.
    int ticksDuringBox() const { return m_ticksDuringBox; }


    // The virtual clock: delivers every tick due up to now + ms, in time order
    // (Timer1, BarRotate, OrvoTalk on a tie); stops early once the window closes.
    qint64 now() const { return m_clock.now(); }
    void advance(qint64 ms);
    // Advances tick by tick until done() holds; false if maxMs passed first.
    bool advanceUntil(const std::function<bool()> &done, qint64 maxMs);
    // Ticks delivered, per timer, since the start.
    int ticks(Control t) const { return m_ticks[Controls::timerSlot(t)]; }
    // The human hurries the game: every tick until it waits for him, or until a box
    // opens, comes at once; the clock does not move. False when the game waits already.
    bool hurry();

private:
    struct ControlState {
        QString caption;
        std::optional<CellColour> colour; // unset: the design's system colour
        bool enabled = true;
        bool visible = true;
        std::optional<Control> picture;
    };

    bool deliverNext(Timeline &clock, qint64 until);

    Game *m_game = nullptr;
    std::array<ControlState, int(Control::Count)> m_controls;
    Timeline m_clock;
    Timeline *m_timers = &m_clock; // another while the human hurries
    std::array<int, Controls::TimerCount> m_ticks{};
    bool m_boxOpen = false;
    int m_ticksDuringBox = 0;
    bool m_closed = false;
    int m_exitStatus = -1;
};

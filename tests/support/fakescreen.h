#pragma once

#include "gameclock.h"
#include "screenlog.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class Game;

// A window without widgets: it keeps what the rules set on each control, answers
// the modal boxes from a script, and tells the game's clock the time of a virtual
// one, as the window tells it real time, so a test plays minutes of a game in
// microseconds and always in the same order. A box may be held open for a while,
// as a player holds one, and that time goes to the game as the window's does.
class FakeScreen : public Screen, public ScreenLog
{
public:
    FakeScreen();

    // The game the clock tells its time.
    void attach(Game *game) { m_game = game; }

    // Screen
    void setCaption(Control label, const QString &text) override;
    void setBackColour(Control cell, CellColour colour) override;
    void setEnabled(Control button, bool enabled) override;
    void setVisible(Control control, bool visible) override;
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
    bool closed() const { return m_closed; }
    int exitStatus() const { return m_exitStatus; }

    // Every sound asked for, kept apart from the trace: a hurried game sounds
    // different from the same game waited through.
    QList<Cue> cues;
    // For each message box, how many cues had been heard when it opened.
    QList<qsizetype> cuesAtMessage;

    // Modal boxes: every text shown, and the script that answers them.
    QStringList messages;
    QStringList inputPrompts;
    std::function<void(const QString &text)> onMessage;
    std::function<QString(const QString &prompt)> onInput; // unset: the box is cancelled
    // How long each box stays open, in ms; unset, a box takes no time.
    std::function<qint64()> boxSpan;
    // Called as each tick falls due, before the game delivers it.
    std::function<void(const GameClock::Next &)> beforeTick;
    // Ticks of Timer1 or BarRotate that came while a box was open: must stay 0.
    int ticksDuringBox() const { return m_ticksDuringBox; }

    // The virtual clock: the game hears that ms have passed, and delivers every tick
    // due meanwhile, in time order (Timer1, BarRotate, OrvoTalk on a tie). Like the
    // window, the clock wakes the game at each tick it asks for.
    qint64 now() const { return m_now; }
    void advance(qint64 ms);
    // Advances from one due tick to the next until done() holds; false if maxMs
    // passed first.
    bool advanceUntil(const std::function<bool()> &done, qint64 maxMs);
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

    // The time a box is held open goes by while it is.
    void holdBoxOpen();

    Game *m_game = nullptr;
    std::array<ControlState, int(Control::Count)> m_controls;
    qint64 m_now = 0;
    int m_ticksDuringBox = 0;
    bool m_closed = false;
    int m_exitStatus = -1;
};

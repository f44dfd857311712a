#pragma once

#include "screen.h"

#include <QStringList>

// Every operation on a screen, one line each while tracing ("caption OrvoWords
// Браво! Есть такая буква", "picture Baraban Picture5"), and a hash of them all that
// costs no lines. The fake screen keeps one; so does a test that watches the real
// window through a TracingScreen.
class ScreenLog
{
public:
    bool tracing = false;
    QStringList trace;
    quint64 traceHash() const { return m_hash; }

protected:
    void logCaption(Control label, const QString &text) { record("caption", label, text); }
    void logBackColour(Control cell, CellColour colour) { record(colour == CellColour::White ? "white" : "black", cell); }
    void logEnabled(Control button, bool enabled) { record(enabled ? "enable" : "disable", button); }
    void logVisible(Control control, bool visible) { record(visible ? "show" : "hide", control); }
    void logPicture(Control box, Control stored) { record("picture", box, stored); }
    void logMessage(const QString &text) { record("message", Control::Form1, text); }
    void logInput(const QString &prompt) { record("input", Control::Form1, prompt); }
    void logAnswer(const QString &answer) { record("answer", Control::Form1, answer); }
    void logClose(int exitStatus) { record("close", Control::Form1, exitStatus); }

private:
    void recordOp(const char *op, Control c);
    void record(const char *op, Control c, const QString &text = {});
    void record(const char *op, Control c, int number);
    void record(const char *op, Control c, Control other);

    quint64 m_hash = 1469598103934665603ULL;
};

// Passes every operation on to another screen (the real window) and logs it.
class TracingScreen : public Screen, public ScreenLog
{
public:
    explicit TracingScreen(Screen &target)
        : m_target(target)
    {
    }

    void setCaption(Control label, const QString &text) override { logCaption(label, text), m_target.setCaption(label, text); }
    void setBackColour(Control cell, CellColour colour) override { logBackColour(cell, colour), m_target.setBackColour(cell, colour); }
    void setEnabled(Control button, bool enabled) override { logEnabled(button, enabled), m_target.setEnabled(button, enabled); }
    void setVisible(Control control, bool visible) override { logVisible(control, visible), m_target.setVisible(control, visible); }
    void setPicture(Control box, Control stored) override { logPicture(box, stored), m_target.setPicture(box, stored); }
    void playCue(Cue cue) override { m_target.playCue(cue); }
    void messageBox(const QString &text) override { logMessage(text), m_target.messageBox(text); }
    QString inputBox(const QString &prompt) override
    {
        logInput(prompt);
        const QString answer = m_target.inputBox(prompt);
        logAnswer(answer);
        return answer;
    }
    void closeWindow(int exitStatus) override { logClose(exitStatus), m_target.closeWindow(exitStatus); }

private:
    Screen &m_target;
};

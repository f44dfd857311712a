#pragma once

#include <QHash>
#include <QObject>

class QKeyEvent;

// A held key acts only on what was there when it went down. The keyboard repeats a
// held key: a Return held a moment too long after the right word would otherwise close
// the host's boxes unread, press the button that comes back, and answer the word box
// it opens. So Return, Enter, Space and Escape held down before a box opened, a button
// was enabled or a control took the focus reach that control only when pressed anew.
// Watches every widget of the application, for as long as its parent lives.
class HeldKeys : public QObject
{
public:
    explicit HeldKeys(QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Key {
        quint64 downAt = 0;       // on this object's clock; 0: before it watched
        bool down = true;         // no release since
        quint64 releasedTime = 0; // the event time of the last release, 0 if unknown
    };

    // True when the press is a repeat of a held key that must not reach watched.
    bool refuses(QObject *watched, const QKeyEvent &press);
    void released(const QKeyEvent &release);
    void stamp(QObject *watched);

    quint64 m_clock = 0;   // counts what happened, in order
    QHash<int, Key> m_keys; // by Qt::Key, the keys pressed since the application was last active
};

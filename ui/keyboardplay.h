#pragma once

#include <QObject>

class MainWindow;

// The keys of the studio window: while the letter panel is open a letter key names
// its letter through the letter's own button. Every other key, and Tab, Space and
// Enter on the focused button, keep their usual meaning.
class KeyboardPlay : public QObject
{
public:
    explicit KeyboardPlay(MainWindow &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MainWindow &m_window;
};

#pragma once

#include <QObject>

class MainWindow;

// The keys of the studio window. While the letter panel is open a letter key names
// its letter through the letter's own button. Return, Enter and Space press the
// focused button or board cell, whatever the platform's theme lets a button do on
// its own (many leave Return to dialogs). Tab and every other key keep their usual
// meaning.
class KeyboardPlay : public QObject
{
public:
    explicit KeyboardPlay(MainWindow &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool pressFocused();

    MainWindow &m_window;
};

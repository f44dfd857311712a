#pragma once

#include "controlfactory.h"
#include "screen.h"

#include <QWidget>

#include <array>

class Game;
class KeyboardPlay;
class PictureBox;
class PictureStore;
class QImage;
class QLabel;
class QTimer;

// Form1: the studio window. It shows what its game sets through Screen, and hands
// every click and timer tick of its controls to the game's handlers. It holds no
// game state of its own. Studio makes it, with its game.
class MainWindow : public QWidget, public Screen
{
    Q_OBJECT
public:
    // The game need not be built yet: the window only calls it from events.
    explicit MainWindow(Game &game);
    ~MainWindow() override;

    QWidget *control(Control c) const { return m_widgets[int(c)]; }
    QTimer *timer(Control t) const;
    QImage storedPicture(Control picture) const; // Picture2..Picture19
    Control shownPicture(Control box) const;     // Baraban, Picture1: the stored picture it shows

    // Screen
    void setCaption(Control label, const QString &text) override;
    void setBackColour(Control cell, CellColour colour) override;
    void setLeft(Control label, int x) override;
    int width(Control control) const override;
    void setEnabled(Control button, bool enabled) override;
    void setVisible(Control control, bool visible) override;
    void setTimerOn(Control timer, bool on) override;
    void setTimerInterval(Control timer, int ms) override;
    void setPicture(Control box, Control stored) override;
    void messageBox(const QString &text) override;
    QString inputBox(const QString &prompt) override;
    void closeWindow(int exitStatus) override;

    static QString windowTitleText();

Q_SIGNALS:
    // The game is over and the window is gone: the process should end with this
    // status. The window never ends the process itself, so a test can go on.
    void closed(int exitStatus);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    class ModalPause;

    void connectEvents();
    QLabel *label(Control c) const;
    PictureBox *pictureBox(Control box) const;
    void refreshAccessibleName(Control c);

    Game &m_game;
    PictureStore *m_pictures = nullptr;
    KeyboardPlay *m_keyboard = nullptr;
    ControlFactory::Widgets m_widgets{};
    ControlFactory::Timers m_timers{};
    bool m_closed = false;
    // The outer width the game last laid the theme out with.
    mutable int m_themeLaidOutWidth = 0;
    // A cell counts as open only once it turns white holding its letter: the game
    // writes a hidden letter before it blacks the cell out.
    std::array<bool, Controls::CellCount> m_cellOpen{};
};

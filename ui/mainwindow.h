#pragma once

#include "controlfactory.h"
#include "screen.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>

class Game;
class KeyboardPlay;
class PictureBox;
class PictureStore;
class QImage;
class QLabel;
class QTimer;
class StudioSound;

// Form1: the studio window. It shows what its game sets through Screen, hands every
// click of its controls to the game's handlers, and tells the game how much time has
// passed: before every call into the game, and when the game's next tick is due,
// which one timer waits for. It holds no game state of its own. Studio makes it,
// with its game.
class MainWindow : public QWidget, public Screen
{
    Q_OBJECT
public:
    // The game need not be built yet: the window only calls it from events.
    explicit MainWindow(Game &game);
    ~MainWindow() override;

    QWidget *control(Control c) const { return m_widgets[int(c)]; }
    // The one timer that wakes the game for its next tick.
    QTimer *clockTimer() const { return m_clock; }
    QImage storedPicture(Control picture) const; // Picture2..Picture19
    Control shownPicture(Control box) const;     // Baraban, Picture1: the stored picture it shows
    StudioSound &sound() const { return *m_sound; }

    // Screen
    void setCaption(Control label, const QString &text) override;
    void setBackColour(Control cell, CellColour colour) override;
    void setEnabled(Control button, bool enabled) override;
    void setVisible(Control control, bool visible) override;
    void setPicture(Control box, Control stored) override;
    void playCue(Cue cue) override;
    void messageBox(const QString &text) override;
    QString inputBox(const QString &prompt) override;
    void closeWindow(int exitStatus) override;

    static QString windowTitleText();

    // The player hurries the game (Escape, a click on the drum): while it does not
    // wait for him, every tick up to his next move or the next box comes at once.
    void hurry();

Q_SIGNALS:
    // The game is over and the window is gone: the process should end with this
    // status. The window never ends the process itself, so a test can go on.
    void closed(int exitStatus);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void connectEvents();
    // Every call into the game: the game first hears what time it is, and the clock
    // is then set for its next tick.
    void deliver(const std::function<void()> &event);
    // Tells the game how much time has passed since it last heard, then sets the clock.
    void tellTime();
    void armClock();
    QLabel *label(Control c) const;
    PictureBox *pictureBox(Control box) const;
    void refreshAccessibleName(Control c);
    // Puts the theme in the middle of the window's outer width as it is now.
    void centreTheme();

    Game &m_game;
    PictureStore *m_pictures = nullptr;
    KeyboardPlay *m_keyboard = nullptr;
    StudioSound *m_sound = nullptr;
    ControlFactory::Widgets m_widgets{};
    QTimer *m_clock = nullptr;
    QElapsedTimer m_sinceCreated;
    qint64 m_toldMs = 0;
    bool m_closed = false;
    // The outer width the theme was last centred on; 0 before the first tour.
    int m_themeCentredOn = 0;
};

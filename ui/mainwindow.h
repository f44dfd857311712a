#pragma once

#include "screen.h"

#include <QWidget>

#include <array>

class Game;
class PictureStore;
class QLabel;
class QPixmap;
class QTimer;

// Form1: the studio window. It builds its controls from the control table, shows
// what the game sets through Screen, and turns clicks and timer ticks into calls of
// the game's handlers. It holds no game state of its own.
class MainWindow : public QWidget, public Screen
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void bind(Game *game);

    QWidget *control(Control c) const { return m_widgets[int(c)]; }
    QTimer *timer(Control t) const;
    const QPixmap &storedPicture(Control picture) const; // Picture2..Picture19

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
    void paintEvent(QPaintEvent *event) override;
    // Letter keys name letters while the panel is open; every other key, and Tab,
    // Space and Enter on the focused button, keep their usual meaning.
    void keyPressEvent(QKeyEvent *event) override;

private:
    class ModalPause;

    void buildControls();
    void buildTimers();
    void setTabOrder();
    QLabel *label(Control c) const;
    void refreshAccessibleName(Control c, const QString &caption);

    Game *m_game = nullptr;
    PictureStore *m_pictures = nullptr;
    std::array<QWidget *, int(Control::Count)> m_widgets{};
    std::array<QTimer *, 3> m_timers{};
    bool m_closed = false;
    // A cell counts as open only once it turns white holding its letter: the game
    // writes a hidden letter before it blacks the cell out.
    std::array<bool, Controls::CellCount> m_cellOpen{};
};

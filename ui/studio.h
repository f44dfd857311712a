#pragma once

#include "game.h"
#include "mainwindow.h"
#include "wordbase.h"

#include <functional>
#include <memory>

// The window wired to its game: the one place where the program, the tools, the
// benchmarks and the tests put them together, so a window never exists without its
// game, and the game speaks to nothing but its window.
class Studio
{
public:
    Studio(WordBase base, quint32 seed);

    // A test may watch every call the game makes on the window: the game then speaks
    // to the screen this makes, which passes every call on to the window.
    using ScreenBetween = std::function<std::unique_ptr<Screen>(MainWindow &window)>;
    Studio(WordBase base, quint32 seed, const ScreenBetween &between);

    ~Studio();

    MainWindow &window() { return m_window; }
    Game &game() { return m_game; }

    // Form_Load. False when the game ended at once (no word base): nothing to show.
    bool load();
    // Shows the window in the middle of its screen.
    void show();

private:
    // Tells assistive technology, once per process, that the studio is the program's
    // window; built first, as it decides the window's accessible interface.
    struct AccessibleRole {
        AccessibleRole();
    };

    AccessibleRole m_accessibleRole;
    WordBase m_base;
    MainWindow m_window;
    std::unique_ptr<Screen> m_between;
    Game m_game;
};

#pragma once

#include "fakescreen.h"
#include "game.h"
#include "wordbase.h"

// The game without a window, wired as Studio wires the real one: the word base, a
// fake screen whose virtual clock ticks the game, and the game speaking to it. The
// rules' tests, the simulator and the benchmarks all assemble their games here.
struct FakeStudio {
    FakeStudio(WordBase words, quint32 seed)
        : base(std::move(words))
        , game(screen, base, seed)
    {
        screen.attach(&game);
    }
    FakeStudio(const FakeStudio &) = delete;
    FakeStudio &operator=(const FakeStudio &) = delete;

    FakeScreen screen;
    WordBase base;
    Game game;
};

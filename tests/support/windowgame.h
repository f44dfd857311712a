#pragma once

#include "soundrecorder.h"
#include "studio.h"
#include "studiosound.h"

#include <QStringEncoder>

// The real window and its game, as the program has them, over a word base given as
// text, its sounds recorded instead of played. For the tests of the window; the
// rules' tests use TestGame.
struct WindowGame {
    explicit WindowGame(const QString &baseText = QStringLiteral("ЖИВОТНОЕ КОШКА\r\n"), quint32 seed = 1)
        : studio(WordBase::fromBytes(QStringEncoder("windows-1251").encode(baseText)), seed)
    {
        auto recorder = std::make_unique<SoundRecorder>();
        sound = recorder.get();
        window.sound().setOutput(std::move(recorder));
    }

    // Form_Load, then the window shown and active, as a player finds it.
    void loadAndShow()
    {
        game.Form_Load();
        window.show();
        window.activateWindow();
    }

    Studio studio;
    MainWindow &window = studio.window();
    Game &game = studio.game();
    // The cues the window played while its sound was on.
    SoundRecorder *sound = nullptr;
};

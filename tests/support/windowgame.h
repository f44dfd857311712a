#pragma once

#include "game.h"
#include "mainwindow.h"
#include "wordbase.h"

#include <QStringEncoder>

// The real window and a game wired as main() wires them, over a word base given as
// text. For the tests of the window; the rules' tests use TestGame.
struct WindowGame {
    explicit WindowGame(const QString &baseText = QStringLiteral("ЖИВОТНОЕ КОШКА\r\n"), quint32 seed = 1)
        : base(WordBase::fromBytes(QStringEncoder("windows-1251").encode(baseText)))
        , game(window, base, seed)
    {
        window.bind(&game);
    }

    MainWindow window;
    WordBase base;
    Game game;
};

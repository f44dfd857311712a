#pragma once

#include "parsedbase.h"

#include <QList>
#include <QString>

// What a base author should know about the records the game accepts: how the words
// spread over the themes, and words the game plays but a player would rather not
// meet (a word twice, a word too short to guess or too long for the board).
struct BaseFindings {
    struct ThemeCount {
        QString theme;
        qsizetype words;
    };
    struct Place {
        qint64 line;
        QString theme;
    };
    struct Repeat {
        QString word;
        QList<Place> places; // every line that holds it, in file order
    };
    struct Word {
        qint64 line;
        QString word;
    };

    QList<ThemeCount> themes; // in the order they first appear
    QList<Repeat> repeats;
    QList<Word> tooShort;
    QList<Word> tooLong;

    bool any() const { return !repeats.isEmpty() || !tooShort.isEmpty() || !tooLong.isEmpty(); }
};

// Shorter words give the player nothing to guess.
constexpr qsizetype MinWordLetters = 3;

BaseFindings findingsOf(const ParsedBase &parsed);

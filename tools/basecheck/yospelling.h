#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Words written with Е whose only spelling the Russian dictionary knows has Ё
// (ЕЛКА for ЁЛКА). The panel has no Ё, so a base writes such words with Е; the
// list lets its author see them and keep only the ones a player reads right. Asks
// hunspell with the ru_RU dictionary; the dictionary Debian ships lists both
// spellings of most such words and so lets them pass.
struct YoSpellings {
    struct Word {
        QString word;   // as the base writes it
        QString withYo; // the spelling the dictionary knows
    };
    QString notDone;  // why the check could not run; empty when it ran
    QList<Word> words;
};

// words: capitals А..Я, each once.
YoSpellings findYoSpellings(const QStringList &words);

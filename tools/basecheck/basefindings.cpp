/*
 * Gathers a base author's findings in one pass over the accepted records: words per theme in
 * first-appearance order, every line and theme of each word, and words shorter than MinWordLetters
 * or longer than Board::Size. A second pass keeps words found on more than one line as repeats.
 */
#include "basefindings.h"

#include "board.h"

#include <QHash>

BaseFindings findingsOf(const ParsedBase &parsed)
{
    BaseFindings found;
    // Maps a theme to its position in found.themes, so that a repeat of the theme increments its
    // count in place.
    QHash<QString, qsizetype> themeIndex;
    QHash<QString, QList<BaseFindings::Place>> places;
    QStringList wordOrder;
    for (qsizetype i = 0; i < parsed.records.size(); ++i) {
        const WordRecord &record = parsed.records.at(i);
        const qint64 line = parsed.recordLines.at(i);
        const auto theme = themeIndex.constFind(record.theme);
        if (theme == themeIndex.cend()) {
            themeIndex.insert(record.theme, found.themes.size());
            found.themes.append({record.theme, 1});
        } else {
            ++found.themes[*theme].words;
        }
        // operator[] creates an empty list on a word's first sight, which is what marks it for
        // wordOrder.
        QList<BaseFindings::Place> &wordPlaces = places[record.word];
        if (wordPlaces.isEmpty())
            wordOrder.append(record.word);
        wordPlaces.append({line, record.theme});
        if (record.word.size() < MinWordLetters)
            found.tooShort.append({line, record.word});
        else if (record.word.size() > Board::Size)
            found.tooLong.append({line, record.word});
    }
    for (const QString &word : std::as_const(wordOrder)) {
        if (places.value(word).size() > 1)
            found.repeats.append({word, places.value(word)});
    }
    return found;
}

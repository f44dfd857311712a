// The word base that ships with the game: read by the game's own reader, every
// line usable, enough words in enough themes of similar size for a player to
// meet a word again only rarely, and in every theme short and long words, so that
// a hard board comes from its length and not from a rare word (its spelling:
// tst_shippedspelling).
#include "parsedbase.h"
#include "shippedbase.h"

#include <QMap>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <utility>

class TestShippedBase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyLineIsARecord();
    void hasVarietyWithoutRepeats();

private:
    QByteArray m_bytes;
    ParsedBase m_parsed;
};

void TestShippedBase::initTestCase()
{
    m_bytes = shippedBaseBytes();
    QVERIFY(!m_bytes.isEmpty());
    m_parsed = parseWordBase(m_bytes);
}

void TestShippedBase::everyLineIsARecord()
{
    QCOMPARE(m_parsed.encoding, Encoding::Windows1251);
    QVERIFY(m_parsed.problems.isEmpty());
    QVERIFY(m_bytes.endsWith("\r\n"));
    QCOMPARE(m_bytes.count('\n'), m_bytes.count("\r\n"));
    QCOMPARE(m_bytes.count('\r'), m_bytes.count("\r\n"));
    QCOMPARE(m_parsed.records.size(), m_bytes.count("\r\n"));
}

void TestShippedBase::hasVarietyWithoutRepeats()
{
    constexpr int MinRecords = 2300;
    constexpr int MinThemes = 50;
    constexpr int MinPerTheme = 30;
    // No theme may come up much more often than another.
    constexpr int MaxRatio = 3;
    constexpr int MaxShort = 5;
    constexpr int MinLong = 8;

    QMap<QString, int> perTheme;
    QSet<QString> words;
    QSet<QString> withShort;
    QSet<QString> withLong;
    // Kept in order, themes and the words within a theme, so that an editor finds a
    // word's place and a repeat stands next to its twin; Cyrillic capitals without
    // Ё sort alphabetically by code.
    std::pair<QString, QString> previous;
    for (const WordRecord &r : m_parsed.records) {
        const std::pair<QString, QString> current{r.theme, r.word};
        QVERIFY2(previous < current, qPrintable(r.theme + u' ' + r.word));
        previous = current;
        ++perTheme[r.theme];
        QVERIFY2(!words.contains(r.word), qPrintable(r.word));
        words.insert(r.word);
        QVERIFY2(r.word.size() >= 3 && r.word.size() <= 14, qPrintable(r.word));
        if (r.word.size() <= MaxShort)
            withShort.insert(r.theme);
        if (r.word.size() >= MinLong)
            withLong.insert(r.theme);
    }
    QVERIFY2(words.size() >= MinRecords, qPrintable(QString::number(words.size())));
    QVERIFY2(perTheme.size() >= MinThemes, qPrintable(QString::number(perTheme.size())));
    const auto [smallest, largest] = std::minmax_element(perTheme.cbegin(), perTheme.cend());
    QVERIFY2(*smallest >= MinPerTheme, qPrintable(smallest.key()));
    QVERIFY2(*largest <= MaxRatio * *smallest,
             qPrintable(QStringLiteral("%1 %2, %3 %4").arg(largest.key()).arg(*largest)
                            .arg(smallest.key()).arg(*smallest)));
    for (const QString &theme : perTheme.keys()) {
        QVERIFY2(withShort.contains(theme), qPrintable(theme + QStringLiteral(": no word of 3 to 5 letters")));
        QVERIFY2(withLong.contains(theme), qPrintable(theme + QStringLiteral(": no word of 8 letters or more")));
        QVERIFY2(!words.contains(theme), qPrintable(theme + QStringLiteral(" is a theme and a word")));
    }
}

QTEST_GUILESS_MAIN(TestShippedBase)
#include "tst_shippedbase.moc"

// The word base that ships with the game: read by the game's own reader, every
// line usable, enough words and themes (its spelling: tst_shippedspelling).
#include "wordbaseformat.h"

#include <QFile>
#include <QSet>
#include <QTest>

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
    QFile file(QStringLiteral("Gamedata/base.dat"));
    QVERIFY2(file.open(QIODevice::ReadOnly), "run from the project root");
    m_bytes = file.readAll();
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
    QSet<QString> themes;
    QSet<QString> words;
    for (const WordRecord &r : m_parsed.records) {
        themes.insert(r.theme);
        QVERIFY2(!words.contains(r.word), qPrintable(r.word));
        words.insert(r.word);
        QVERIFY2(r.word.size() >= 3 && r.word.size() <= 14, qPrintable(r.word));
    }
    QVERIFY(words.size() >= 300);
    QVERIFY(themes.size() >= 15);
}

QTEST_GUILESS_MAIN(TestShippedBase)
#include "tst_shippedbase.moc"

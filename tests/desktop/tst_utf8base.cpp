// A word base saved as UTF-8 (with or without a byte order mark, with either line
// end) holds the same records as the shipped Windows-1251 base, and the game draws
// the same words from it.
#include "parsedbase.h"
#include "random.h"
#include "shippedbase.h"
#include "wordbase.h"
#include "wordbaseformat.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString shippedText()
{
    return QStringDecoder("windows-1251").decode(shippedBaseBytes());
}

// The words drawn by a game's first tours, from a file.
QStringList drawsFrom(const QString &path)
{
    WordBase base(path);
    Random rng(2024);
    QStringList drawn;
    for (int tour = 0; tour < 30; ++tour) {
        const WordBase::Draw draw = base.draw(rng);
        drawn.append(draw.record ? draw.record->theme + ' ' + draw.record->word : draw.error);
    }
    return drawn;
}

} // namespace

class TestUtf8Base : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void givesTheSameRecords_data();
    void givesTheSameRecords();
};

void TestUtf8Base::initTestCase()
{
    const ParsedBase shipped = parseWordBase(shippedBaseBytes());
    QCOMPARE(shipped.encoding, Encoding::Windows1251);
    QVERIFY(shipped.records.size() > 400);
    QVERIFY(shipped.problems.isEmpty());
}

void TestUtf8Base::givesTheSameRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");
    const QString text = shippedText();
    QString lf = text;
    lf.remove(u'\r');
    QTest::newRow("UTF-8") << text.toUtf8() << Encoding::Utf8;
    QTest::newRow("UTF-8 with a byte order mark") << "\xEF\xBB\xBF" + text.toUtf8() << Encoding::Utf8;
    QTest::newRow("UTF-8 with LF line ends") << lf.toUtf8() << Encoding::Utf8;
    const QByteArray lf1251 = QStringEncoder("windows-1251").encode(lf);
    QTest::newRow("Windows-1251 with LF line ends") << lf1251 << Encoding::Windows1251;
}

void TestUtf8Base::givesTheSameRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    const ParsedBase shipped = parseWordBase(shippedBaseBytes());
    const ParsedBase parsed = parseWordBase(bytes);
    QCOMPARE(parsed.encoding, encoding);
    QCOMPARE(parsed.records, shipped.records);
    QVERIFY(parsed.problems.isEmpty());

    QTemporaryDir dir;
    QFile copy(dir.filePath("base.dat"));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(bytes);
    copy.close();
    QCOMPARE(drawsFrom(copy.fileName()), drawsFrom(shippedBasePath()));
}

QTEST_GUILESS_MAIN(TestUtf8Base)
#include "tst_utf8base.moc"

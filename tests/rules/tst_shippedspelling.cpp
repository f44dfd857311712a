// The word base that ships with the game is spelled right: hunspell's Russian
// dictionary knows every word and every part of every theme. Registered to be skipped
// where hunspell or that dictionary is not installed.
#include "parsedbase.h"
#include "shippedbase.h"

#include <QProcess>
#include <QTest>

class TestShippedSpelling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wordsAreSpelledRight();
};

void TestShippedSpelling::wordsAreSpelledRight()
{
    const ParsedBase parsed = parseWordBase(shippedBaseBytes());
    QVERIFY(!parsed.records.isEmpty());
    QStringList words;
    for (const WordRecord &r : parsed.records) {
        words.append(r.word.toLower());
        words.append(r.theme.toLower().split(u'-'));
    }
    QProcess process;
    process.setProcessEnvironment([] {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        return env;
    }());
    process.start(QStringLiteral("hunspell"), {QStringLiteral("-d"), QStringLiteral("ru_RU"), QStringLiteral("-l"),
                                               QStringLiteral("-i"), QStringLiteral("utf-8")});
    QVERIFY(process.waitForStarted());
    process.write((words.join(u'\n') + u'\n').toUtf8());
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).trimmed(), QString());
}

QTEST_GUILESS_MAIN(TestShippedSpelling)
#include "tst_shippedspelling.moc"

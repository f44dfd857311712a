// Replays the fuzzing corpus and every input the fuzzer ever caught through the same
// property checks as the fuzzer, in a normal build; then a few thousand bases made of
// the fuzzing dictionary's pieces, so the checks run even where clang is missing.
#include "wordbaseproperties.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

namespace {

QString fuzzDir()
{
    // QFINDTESTDATA locates the dictionary file. `section` then drops the last path segment, so
    // "/src/fuzz/wordbase.dict" becomes "/src/fuzz", the folder that also holds corpus and
    // regressions.
    return QFINDTESTDATA("wordbase.dict").section(u'/', 0, -2);
}

// The quoted values of a libFuzzer dictionary, \xNN, \\ and \" unescaped.
QList<QByteArray> dictionaryPieces(const QByteArray &text)
{
    QList<QByteArray> pieces;
    // Accepts an optional name and '=', then a value in double quotes that runs to the last quote
    // on the line. Lines without such a value, such as comments and blank lines, are skipped.
    static const QRegularExpression entry(QStringLiteral(R"re(^\s*\w*\s*=?\s*"(.*)"\s*$)re"));
    for (const QByteArray &line : text.split('\n')) {
        const QRegularExpressionMatch match = entry.match(QString::fromLatin1(line));
        if (!match.hasMatch())
            continue;
        const QByteArray quoted = match.captured(1).toLatin1();
        QByteArray piece;
        for (qsizetype i = 0; i < quoted.size(); ++i) {
            // A backslash that is the last character is kept as it is.
            if (quoted[i] != '\\' || i + 1 == quoted.size()) {
                piece += quoted[i];
            } else if (quoted[i + 1] == 'x' && i + 3 < quoted.size()) {
                piece += char(quoted.mid(i + 2, 2).toInt(nullptr, 16));
                i += 3;
            } else {
                piece += quoted[++i];
            }
        }
        pieces.append(piece);
    }
    return pieces;
}

} // namespace

class TestFuzzReplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keptInputsKeepProperties_data();
    void keptInputsKeepProperties();
    void dictionaryBasesKeepProperties();
};

void TestFuzzReplay::keptInputsKeepProperties_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &folder : {QStringLiteral("corpus"), QStringLiteral("regressions")}) {
        const QDir dir(fuzzDir() + u'/' + folder);
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        // Both folders must hold inputs. An empty folder fails the data function instead of
        // passing with no rows.
        QVERIFY2(!files.isEmpty(), qPrintable(dir.path() + QStringLiteral(" holds no input")));
        for (const QString &file : files)
            QTest::newRow(qPrintable(folder + u'/' + file)) << dir.filePath(file);
    }
}

void TestFuzzReplay::keptInputsKeepProperties()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QStringList violations = wordBaseViolations(file.readAll());
    QVERIFY2(violations.isEmpty(), qPrintable(violations.join(u'\n')));
}

void TestFuzzReplay::dictionaryBasesKeepProperties()
{
    QFile dictionary(fuzzDir() + QStringLiteral("/wordbase.dict"));
    QVERIFY(dictionary.open(QIODevice::ReadOnly));
    const QList<QByteArray> pieces = dictionaryPieces(dictionary.readAll());
    QVERIFY2(pieces.size() >= 10, "the dictionary reads as too few pieces");
    // The fixed seed builds the same 3000 bases in every run, so a failure replays.
    QRandomGenerator rng(2024);
    int straddling = 0;
    for (int n = 0; n < 3000; ++n) {
        QByteArray base;
        // bounded(1, 40) excludes 40, so each base has 1..39 parts. Each part is a random byte one
        // time in four, otherwise a whole dictionary piece.
        for (int i = rng.bounded(1, 40); i > 0; --i)
            base += rng.bounded(4) == 0 ? QByteArray(1, char(rng.bounded(256))) : pieces.at(rng.bounded(pieces.size()));
        // Counts the bases that `wordBaseViolations` also checks after padding. `straddlingBase`
        // gives one only when the hash is divisible by 16, so evenly spread hashes give about 187
        // of 3000, above the 100 required below.
        straddling += !straddlingBase(base).isEmpty();
        const QStringList violations = wordBaseViolations(base);
        // Percent-encoding prints any bytes of the failing base as readable text.
        QVERIFY2(violations.isEmpty(), qPrintable(QString::fromLatin1(base.toPercentEncoding())
                                                  + u'\n' + violations.join(u'\n')));
    }
    QVERIFY2(straddling > 100, "too few bases were also tried across the first 64 KiB");
}

QTEST_GUILESS_MAIN(TestFuzzReplay)
#include "tst_fuzzreplay.moc"

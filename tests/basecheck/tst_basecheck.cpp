// The base checker as an author runs it: it names the lines the game's reader
// skips, for the reasons the reader gives, exits as the game would fare with the
// file, and writes copies that convert back byte for byte.
#include "badbases.h"
#include "parsedbase.h"
#include "random.h"
#include "shippedbase.h"
#include "wordbase.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The checker's exit code and its standard output and standard error, each decoded as UTF-8, so
// the Russian messages compare as QString.
struct Run {
    int status;
    QString out;
    QString err;
};

// Runs the checker binary with the given arguments and waits for it. A hang past two minutes
// (120000 ms) or a crash stops the whole test run through qFatal, not just the current row.
Run runChecker(const QStringList &args, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess checker;
    // Under the C locale Qt warns on standard error, which the tests read.
    QProcessEnvironment utf8 = env;
    // Set on a copy of the caller's environment, so rows that change PATH or DICPATH still get the
    // UTF-8 locale.
    utf8.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    checker.setProcessEnvironment(utf8);
    checker.start(QStringLiteral(VERTIGRAD_BASE_TOOL), args);
    if (!checker.waitForFinished(120000) || checker.exitStatus() != QProcess::NormalExit)
        qFatal("vertigrad-base did not finish");
    return {checker.exitCode(), QString::fromUtf8(checker.readAllStandardOutput()),
            QString::fromUtf8(checker.readAllStandardError())};
}

// "N: reason" for each skipped record the checker lists.
QStringList skippedLines(const QString &out)
{
    // MultilineOption makes ^ and $ match at each line of the report. The final period is left out
    // of the reason, so "Строка 3: пустая запись." becomes "3: пустая запись", the same shape
    // agreesWithTheGame builds from the game's reports.
    static const QRegularExpression line(QStringLiteral("^Строка (\\d+): (.*)\\.$"),
                                         QRegularExpression::MultilineOption);
    QStringList found;
    for (const QRegularExpressionMatch &m : line.globalMatch(out))
        found.append(m.captured(1) + QStringLiteral(": ") + m.captured(2));
    return found;
}

// An unreadable or missing file reads as an empty array, so a comparison against an expected copy
// fails instead of aborting.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed open or a short write aborts, since every test after it would read a base other
    // than the one meant.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

// Each test writes its base into a fresh temporary directory, runs the checker on it as a separate
// process, and compares the exit status and the text the checker prints.
class TestBaseCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function, and again for every data row. Replacing m_dir
    // deletes the previous directory, so copies from one row never show up in the next.
    void init();
    void agreesWithTheGame_data();
    void agreesWithTheGame();
    void showsTheSkippedText_data();
    void showsTheSkippedText();
    void remarksLeaveTheStatus();
    void shippedBaseIsCleanAndRoundTrips();
    void copiesKeepEveryByte_data();
    void copiesKeepEveryByte();
    void refusesWhatTheCopyCannotHold_data();
    void refusesWhatTheCopyCannotHold();
    void findsWordsSpelledWithYo();
    void saysWhenTheYoCheckIsNotDone();
    void rejectsAWrongCommand_data();
    void rejectsAWrongCommand();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBaseCheck::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestBaseCheck::agreesWithTheGame_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QByteArray>("bytes");
    for (const BadBase &base : badBases())
        QTest::newRow(base.name) << int(base.layout) << base.bytes;
    const QByteArray cat = cp1251(QStringLiteral("ЖИВОТНОЕ КОШКА"));
    QTest::newRow("every line break, commas")
        << int(BaseLayout::File) << cat + "\r\n\rплохая\n" + cat + ",," + cat + "\r\n \r\n" + cat;
    QTest::newRow("UTF-8, last line unbroken")
        << int(BaseLayout::File) << QStringLiteral("ЖИВОТНОЕ КОШКА\nЖИВОТНОЕ ЁЖ\n ЛЕВ\nЖИВОТНОЕ").toUtf8();
}

// The line numbers and reasons the game's reader reports, and the game's own
// message for a file it cannot play with.
void TestBaseCheck::agreesWithTheGame()
{
    QFETCH(int, layout);
    QFETCH(QByteArray, bytes);
    const QString file = layOutBase(m_dir->path(), BaseLayout(layout), bytes);
    WordBase game(file);
    QStringList gameSkipped;
    game.setProblemReporter([&](const QString &report) {
        // The reporter's line is reduced to "N: reason" so it can be compared directly with
        // skippedLines from the checker.
        static const QRegularExpression pattern(QStringLiteral(":(\\d+): запись пропущена: (.*)$"));
        const QRegularExpressionMatch m = pattern.match(report);
        QVERIFY2(m.hasMatch(), qPrintable(report));
        gameSkipped.append(m.captured(1) + QStringLiteral(": ") + m.captured(2));
    });
    // The checker gives the game's own message, less the advice to run the checker
    // (a base without a checker command gives none).
    Random rng(7);
    const QString gameError = game.draw(rng).error;

    const Run run = runChecker({QStringLiteral("check"), file});
    QCOMPARE(skippedLines(run.out), gameSkipped);
    if (!gameError.isEmpty()) {
        // Status 2 means the game could not play with the file, 1 means records were skipped but
        // the base is usable, and 0 means nothing was skipped.
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(gameError), qPrintable(run.err));
        QVERIFY2(!run.err.contains(QStringLiteral("vertigrad-base check")), qPrintable(run.err));
    } else {
        QCOMPARE(run.status, gameSkipped.isEmpty() ? 0 : 1);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    }
}

void TestBaseCheck::showsTheSkippedText_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("reason");
    const QString letters = describe(RecordProblem::BadWord);
    // The shown text makes invisible bytes visible: ␣ for a space, ␉ for a tab, ␀ for NUL.
    QTest::newRow("Windows-1251") << "ЖИВОТНОЕ кошка" << false << "ЖИВОТНОЕ␣кошка" << letters;
    QTest::newRow("UTF-8") << "ЖИВОТНОЕ кошка" << true << "ЖИВОТНОЕ␣кошка" << letters;
    QTest::newRow("a tab for the space") << "ЖИВОТНОЕ\tКОТ" << false << "ЖИВОТНОЕ␉КОТ"
                                         << describe(RecordProblem::NoSpace);
    QTest::newRow("NUL characters") << QString::fromLatin1("\0\0 \0", 4) << true << "␀␀␣␀"
                                    << describe(RecordProblem::BadTheme);
    QTest::newRow("empty") << "" << false << "(пустая строка)" << describe(RecordProblem::EmptyRecord);
    // The record is 608 bytes in Windows-1251, over RecordSplitter::MaxRecordBytes (512), so it is
    // TooLong. The checker is expected to show only its first 60 characters (8 for "ДЛИННОЕ␣" plus
    // 52 Ж) and then an ellipsis.
    QTest::newRow("too long") << "ДЛИННОЕ " + QString(600, u'Ж') << false << "ДЛИННОЕ␣" + QString(52, u'Ж') + "…"
                              << describe(RecordProblem::TooLong);
    QTest::newRow("a space before the theme") << " ЖИВОТНОЕ КОТ" << false << "␣ЖИВОТНОЕ␣КОТ"
                                              << "пробел в начале записи";
    QTest::newRow("two spaces between theme and word") << "ЖИВОТНОЕ  КОТ" << true << "ЖИВОТНОЕ␣␣КОТ"
                                                       << "больше одного пробела между темой и словом";
    QTest::newRow("a space after the word") << "ЖИВОТНОЕ КОТ " << false << "ЖИВОТНОЕ␣КОТ␣"
                                            << "пробел в конце записи";
}

void TestBaseCheck::showsTheSkippedText()
{
    QFETCH(QString, line);
    QFETCH(bool, utf8);
    QFETCH(QString, shown);
    QFETCH(QString, reason);
    const QString text = "ЖИВОТНОЕ КОШКА\r\n" + line + "\r\n";
    writeFile(path("base.dat"), utf8 ? text.toUtf8() : cp1251(text));
    const Run run = runChecker({"check", path("base.dat")});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.out.contains("\nСтрока 2: " + reason + ".\n    " + shown + '\n'), qPrintable(run.out));
}

void TestBaseCheck::remarksLeaveTheStatus()
{
    // КОШКА appears under two themes, ОН has two letters and ПРЕДПРИНИМАТЕЛЬСТВО has nineteen. The
    // checker lists these as remarks, yet they must not change the status from 0.
    writeFile(path("base.dat"), cp1251("ЖИВОТНОЕ КОШКА\r\nПТИЦА КОШКА\r\nСЛОВО ОН\r\n"
                                       "СЛОВО ПРЕДПРИНИМАТЕЛЬСТВО\r\nЖИВОТНОЕ ЛЕВ\r\n"));
    const Run run = runChecker({"check", path("base.dat")});
    QCOMPARE(run.status, 0);
    for (const char *remark : {"    ЖИВОТНОЕ: 2\n    ПТИЦА: 1\n    СЛОВО: 2\n",
                               "    КОШКА: строки 1 (ЖИВОТНОЕ), 2 (ПТИЦА)\n",
                               "    строка 3: ОН (букв: 2)\n",
                               "    строка 4: ПРЕДПРИНИМАТЕЛЬСТВО (букв: 19)\n"}) {
        QVERIFY2(run.out.contains(QString::fromUtf8(remark)), qPrintable(run.out));
    }
    // The "nothing to remark" verdict must not appear once there is any remark.
    QVERIFY(!run.out.contains("замечаний нет"));
}

// Whatever base ships: the checker finds nothing, and its two copies bring back the
// very same bytes, the UTF-8 one holding the same records for the game.
void TestBaseCheck::shippedBaseIsCleanAndRoundTrips()
{
    const QByteArray shipped = shippedBaseBytes();
    // An empty array means the shipped base was not found, which happens when the test is started
    // from a directory other than the project root.
    QVERIFY2(!shipped.isEmpty(), "run from the project root");
    const Run check = runChecker({"check", shippedBasePath(), "--utf8", path("base.txt")});
    QCOMPARE(check.status, 0);
    QVERIFY2(check.out.contains("\nИтог: база в порядке, замечаний нет.\n"), qPrintable(check.out));
    const QByteArray utf8 = readFile(path("base.txt"));
    const ParsedBase fromCopy = parseWordBase(utf8);
    QCOMPARE(fromCopy.encoding, Encoding::Utf8);
    // The UTF-8 copy must be detected as UTF-8 and must give the game the same records as the
    // original.
    QCOMPARE(fromCopy.records, parseWordBase(shipped).records);

    QCOMPARE(runChecker({"check", path("base.txt"), "--cp1251", path("back.dat")}).status, 0);
    QCOMPARE(readFile(path("back.dat")), shipped);
}

void TestBaseCheck::copiesKeepEveryByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8"); // else Windows-1251
    // The text mixes a lone CR, an empty line, characters such as «, — and № that Windows-1251
    // holds, a comma, a no-break space and an unbroken last line. The record checks do not matter
    // here, only that every byte survives the conversion.
    const QString text = "ЖИВОТНОЕ КОШКА\rплохая\n\n«ЁЖ» — №1,ЖИВОТНОЕ ЛЕВ\r\n \u00A0 \r\n\r\nЖИВОТНОЕ";
    QTest::newRow("UTF-8 with a byte order mark") << "\xEF\xBB\xBF" + text.toUtf8() << true;
    QTest::newRow("Windows-1251") << cp1251(text) << false;
    QByteArray everyByte = cp1251("ЖИВОТНОЕ КОШКА\r\n");
    // Every byte value from 1 to 255 follows the good line.
    for (int b = 1; b < 256; ++b)
        everyByte += char(b);
    QTest::newRow("every byte of Windows-1251") << everyByte << false;
}

void TestBaseCheck::copiesKeepEveryByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    writeFile(path("base"), bytes);
    const QString there = utf8 ? "--cp1251" : "--utf8";
    const QString back = utf8 ? "--utf8" : "--cp1251";
    const Run out = runChecker({"check", path("base"), there, path("copy")});
    // Status 3 is the checker's refusal to write a copy. Skipped records alone must not stop the
    // copy from being written.
    QVERIFY2(out.status != 3 && QFile::exists(path("copy")), qPrintable(out.err));
    // Qt's own converters, which the checker does not use, tell what the copy must hold.
    const QString text = utf8 ? QString::fromUtf8(bytes.sliced(3)) : QStringDecoder("windows-1251").decode(bytes);
    const QByteArray copy = utf8 ? cp1251(text) : "\xEF\xBB\xBF" + text.toUtf8();
    QCOMPARE(readFile(path("copy")), copy);
    const Run in = runChecker({"check", path("copy"), back, path("back")});
    QVERIFY2(in.status != 3, qPrintable(in.err));
    QCOMPARE(readFile(path("back")), bytes);
}

void TestBaseCheck::refusesWhatTheCopyCannotHold_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("refused"); // the lines named, in order
    const QByteArray good = QStringLiteral("ЖИВОТНОЕ КОШКА\nЖИВОТНОЕ КОТ\n").toUtf8();
    QTest::newRow("letters Windows-1251 lacks")
        << good + QStringLiteral("ЖИВОТНОЕ ÑАНДУ\n😀 ЛЕВ\n").toUtf8() << "--cp1251"
        << QStringList{"строка 3: символа «Ñ» (U+00D1) нет в Windows-1251",
                       "строка 4: символа «😀» (U+1F600) нет в Windows-1251"};
    // U+FEFF counts as a byte order mark only at the start of the file. Inside a line it is a
    // character that Windows-1251 lacks.
    QTest::newRow("a byte order mark inside a line")
        << good + QStringLiteral("ЖИВОТНОЕ\uFEFF ЛЕВ").toUtf8() << "--cp1251"
        << QStringList{"строка 3: символа U+FEFF нет в Windows-1251"};
    QTest::newRow("bytes that are not UTF-8")
        << "\xEF\xBB\xBF" + good + "\xFF\xFE\r\n" + good << "--utf8"
        << QStringList{"строка 3: байты не в кодировке UTF-8"};
}

void TestBaseCheck::refusesWhatTheCopyCannotHold()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, option);
    QFETCH(QStringList, refused);
    writeFile(path("base"), bytes);
    const Run run = runChecker({"check", path("base"), option, path("copy")});
    QCOMPARE(run.status, 3);
    // Refused lines are the stderr lines that start with four spaces and "строка"; they are
    // trimmed and compared in order.
    QStringList named = run.err.split('\n').filter(QRegularExpression("^    строка"));
    for (QString &line : named)
        line = line.trimmed();
    QCOMPARE(named, refused);
    // A refused conversion must leave no file behind, not even a partial one.
    QVERIFY(!QFile::exists(path("copy")));
}

// A dictionary of a few words, searched before the system's: ЁЛКА and БЕРЁЗА only
// with Ё, НЕБО and НЁБО both, КОТ and ЛЕВ without. The words with Ё are listed for
// the author to read, as no fault: the base has nothing else to remark on.
void TestBaseCheck::findsWordsSpelledWithYo()
{
    if (QStandardPaths::findExecutable("hunspell").isEmpty())
        QSKIP("skipped: hunspell not installed");
    writeFile(path("base.dat"),
              cp1251("ДЕРЕВО ЕЛКА\r\nЖИВОТНОЕ КОТ\r\nЖИВОТНОЕ ЛЕВ\r\nДЕРЕВО БЕРЕЗА\r\nНЕБО НЕБО\r\n"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // DICPATH points hunspell at the test's own small dictionary, so the result does not depend on
    // what the system has installed.
    env.insert("DICPATH", YO_DICTIONARY_DIR);
    const Run run = runChecker({"check", path("base.dat")}, env);
    QCOMPARE(run.status, 0);
    // НЕБО is not listed because the dictionary has it both with and without Ё, and КОТ and ЛЕВ
    // have no Ё form at all. The verdict is still clean, with status 0.
    QVERIFY2(run.out.contains("\nСлова, которые словарь пишет только с Ё (это не ошибка: на табло нет Ё, и в базе\n"
                              "их пишут с Е; проверьте только, что с Е слово не читается как другое):\n"
                              "    строка 1: ЕЛКА (в словаре: ЁЛКА)\n"
                              "    строка 4: БЕРЕЗА (в словаре: БЕРЁЗА)\n\n"
                              "Итог: база в порядке, замечаний нет.\n"),
             qPrintable(run.out));
}

void TestBaseCheck::saysWhenTheYoCheckIsNotDone()
{
    writeFile(path("base.dat"), cp1251("ДЕРЕВО ЕЛКА\r\n"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A PATH holding only the empty temporary directory hides hunspell. The status stays 0; only a
    // note about the skipped check is printed.
    env.insert("PATH", m_dir->path()); // no hunspell there
    const Run run = runChecker({"check", path("base.dat")}, env);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains("\nПроверка слов с Е, которые пишутся с Ё, не сделана: "
                              "не установлена программа hunspell (в Debian: apt-get install "
                              VERTIGRAD_SPELLING_PACKAGES ").\n"),
             qPrintable(run.out));
}

void TestBaseCheck::rejectsAWrongCommand_data()
{
    QTest::addColumn<QStringList>("args");
    // The file names are never created; every row must be refused as a command with status 2.
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("unknown command") << QStringList{"verify", "base.dat"};
    QTest::newRow("no file") << QStringList{"check"};
    QTest::newRow("two files") << QStringList{"check", "base.dat", "other.dat"};
    QTest::newRow("no name for the copy") << QStringList{"check", "base.dat", "--utf8"};
    QTest::newRow("unknown option") << QStringList{"check", "base.dat", "--fix"};
}

void TestBaseCheck::rejectsAWrongCommand()
{
    QFETCH(QStringList, args);
    const Run run = runChecker(args);
    QCOMPARE(run.status, 2);
    // The pointer to --help tells a bad command apart from an unusable base, which also exits with
    // status 2.
    QVERIFY2(run.err.endsWith("Справка: vertigrad-base --help\n"), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}

// Builds main around a QCoreApplication with no GUI, which is enough for QProcess and
// QTemporaryDir.
QTEST_GUILESS_MAIN(TestBaseCheck)
#include "tst_basecheck.moc"

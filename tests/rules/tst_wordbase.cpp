// Reading the word base: which records are taken, which are skipped and why, and
// what the player is told when there is no usable base at all.
#include "alphabet.h"
#include "parsedbase.h"
#include "random.h"
#include "wordbase.h"
#include "wordbaseformat.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Test bases are written in Windows-1251 so that the reader meets the bytes it detects as that
// code page.
QByteArray cp1251(const QString &text)
{
    return QStringEncoder("windows-1251").encode(text);
}

// "ТЕМА СЛОВО" for each record, "line:problem" for each skipped one.
QStringList accepted(const ParsedBase &parsed)
{
    QStringList out;
    for (const WordRecord &r : parsed.records)
        out.append(r.theme + u' ' + r.word);
    return out;
}

// One "line:description" string per skipped record, in the reader's order, the same form problem()
// builds.
QStringList skipped(const ParsedBase &parsed)
{
    QStringList out;
    for (const ParsedBase::Problem &p : parsed.problems)
        out.append(QStringLiteral("%1:%2").arg(p.line).arg(describe(p.problem)));
    return out;
}

// The expected form of one skipped record, so a row's problems can be compared with skipped() as
// strings.
QString problem(int line, RecordProblem p)
{
    return QStringLiteral("%1:%2").arg(line).arg(describe(p));
}

// How far the share of draws that land in one of `cells` cells may stray from its
// chance before the draw is taken for biased. By Hoeffding's inequality, over N
// independent draws a share strays by t or more with probability at most
// 2 exp(-2 N t^2); over all the cells (union bound) at most 2 cells exp(-2 N t^2).
// That is 10^-9 for t = sqrt(ln(2 cells / 10^-9) / (2 N)): a uniform draw fails the
// check less often than once in 10^9.
double strayMargin(int cells, int draws)
{
    // For 5 cells and 60000 draws: ln(10^10) is about 23.03, divided by 120000 gives 1.92e-4,
    // whose root is about 0.0139, so each share must lie within 0.2 ± 0.0139. For 4 cells and 4000
    // draws the margin is about 0.053 around 0.25.
    return std::sqrt(std::log(2.0 * cells / 1e-9) / (2.0 * draws));
}

// The same records, Windows-1251 with CR LF, UTF-8 with a byte order mark, and with
// lone CRs; thousands of them, so that they run over several 64 KiB chunks.
QList<QPair<const char *, QByteArray>> largeBases()
{
    // The base opens with a line of small letters and no space, so the first usable record does
    // not start at byte 0.
    QString text = QStringLiteral("плохая\r\n");
    for (int i = 0; i < 6000; ++i) {
        // Record i has theme ТЕМАi and, as word, the base-32 digits of i written as capitals,
        // lowest digit first: 33 gives capital(2) twice. The test on the trailing blank gives 0
        // the single letter capital(1), so no word is empty and every record differs.
        text += QStringLiteral("ТЕМА%1 ").arg(i);
        for (int k = i; k > 0 || text.endsWith(u' '); k /= 32)
            text += Alphabet::capital(k % 32 + 1);
        // A multiple of 7 ends with a comma, so the next record shares its line; another multiple
        // of 5 adds a bad line after its break; the rest end with CR LF. 35 takes the comma, as
        // the test for 7 comes first.
        text += i % 7 == 0 ? QStringLiteral(",") : i % 5 == 0 ? QStringLiteral("\r\nплохая\r\n") : QStringLiteral("\r\n");
    }
    // Two spaces make this last record unusable, so the last usable record, number 5999, is
    // followed by a bad one; as 5999 is a multiple of 7, both share a line.
    text += QStringLiteral("ЖИВОТНОЕ  КОШКА\r\n");
    // All three hold the same text: only the code page, the byte order mark and the line breaks
    // differ.
    return {{"windows-1251", cp1251(text)},
            {"utf-8 with a byte order mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
            {"lone CRs", cp1251(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\r")))}};
}

} // namespace

class TestWordBase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesRecords_data();
    void parsesRecords();
    void chunkBoundariesChangeNothing_data();
    void chunkBoundariesChangeNothing();
    void readsUtf8Bases();
    void drawsEveryUsableRecordEquallyOften_data();
    void drawsEveryUsableRecordEquallyOften();
    void reportsSkippedRecordsOncePerBase();
    void explainsUnusableBases_data();
    void explainsUnusableBases();
    void hugeLineCostsNoMemory();
    void decodesEveryWindows1251Character();
};

// Each row gives a text, the records taken from it as "theme word", and each skipped record as
// "line:problem", both in file order. A theme may be any run of non-blank characters; the word
// must pass as capitals, so small letters, Ё, Latin, digits and hyphens are refused, while 15
// letters, more than the board's 14 cells, are still taken.
void TestWordBase::parsesRecords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("problems");

    const QStringList cat{QStringLiteral("ЖИВОТНОЕ КОШКА")};
    QTest::newRow("crlf") << QStringLiteral("ЖИВОТНОЕ КОШКА\r\n") << cat << QStringList();
    QTest::newRow("lf") << QStringLiteral("ЖИВОТНОЕ КОШКА\n") << cat << QStringList();
    QTest::newRow("no final break") << QStringLiteral("ЖИВОТНОЕ КОШКА") << cat << QStringList();
    QTest::newRow("lone cr") << QStringLiteral("ЖИВОТНОЕ КОШКА\rФРУКТ ЯБЛОКО")
                             << QStringList{QStringLiteral("ЖИВОТНОЕ КОШКА"), QStringLiteral("ФРУКТ ЯБЛОКО")}
                             << QStringList();
    QTest::newRow("comma ends a record")
        << QStringLiteral("ЖИВОТНОЕ КОШКА,ФРУКТ ЯБЛОКО\r\n")
        << QStringList{QStringLiteral("ЖИВОТНОЕ КОШКА"), QStringLiteral("ФРУКТ ЯБЛОКО")} << QStringList();
    QTest::newRow("theme of any non-blank characters")
        << QStringLiteral("Часть-тела№1! НОС\r\n") << QStringList{QStringLiteral("Часть-тела№1! НОС")}
        << QStringList();
    QTest::newRow("fifteen letters") << QStringLiteral("СЛОВО АБВГДЕЖЗИЙКЛМНО\r\n")
                                     << QStringList{QStringLiteral("СЛОВО АБВГДЕЖЗИЙКЛМНО")} << QStringList();
    QTest::newRow("empty line")
        << QStringLiteral("ЖИВОТНОЕ КОШКА\r\n\r\nФРУКТ ЯБЛОКО\r\n")
        << QStringList{QStringLiteral("ЖИВОТНОЕ КОШКА"), QStringLiteral("ФРУКТ ЯБЛОКО")}
        << QStringList{problem(2, RecordProblem::EmptyRecord)};
    QTest::newRow("trailing comma") << QStringLiteral("ЖИВОТНОЕ КОШКА,\r\n") << cat
                                    << QStringList{problem(1, RecordProblem::EmptyRecord)};
    // The skipped line does not stop the reading; the next line is taken.
    QTest::newRow("no space") << QStringLiteral("КОШКА\r\nЖИВОТНОЕ КОШКА\r\n") << cat
                              << QStringList{problem(1, RecordProblem::NoSpace)};
    QTest::newRow("no theme before the space") << QStringLiteral(" КОШКА") << QStringList()
                                               << QStringList{problem(1, RecordProblem::EmptyTheme)};
    QTest::newRow("space before the theme") << QStringLiteral(" ЖИВОТНОЕ КОШКА") << QStringList()
                                            << QStringList{problem(1, RecordProblem::LeadingSpace)};
    QTest::newRow("empty word") << QStringLiteral("ЖИВОТНОЕ ") << QStringList()
                                << QStringList{problem(1, RecordProblem::EmptyWord)};
    QTest::newRow("only spaces after the theme") << QStringLiteral("ЖИВОТНОЕ   ") << QStringList()
                                                 << QStringList{problem(1, RecordProblem::EmptyWord)};
    // A record is judged on its own: the bad copy is skipped and its good twin taken.
    QTest::newRow("two spaces between theme and word")
        << QStringLiteral("ЖИВОТНОЕ  КОШКА\r\nЖИВОТНОЕ КОШКА") << cat
        << QStringList{problem(1, RecordProblem::ExtraSpace)};
    QTest::newRow("trailing space") << QStringLiteral("ЖИВОТНОЕ КОШКА \r\nЖИВОТНОЕ КОШКА") << cat
                                    << QStringList{problem(1, RecordProblem::TrailingSpace)};
    QTest::newRow("trailing spaces before a comma") << QStringLiteral("ЖИВОТНОЕ КОШКА  ,ЖИВОТНОЕ КОШКА") << cat
                                                    << QStringList{problem(1, RecordProblem::TrailingSpace)};
    // One reason for each record, the first one reading from the left.
    QTest::newRow("extra spaces all over") << QStringLiteral(" ЖИВОТНОЕ  КОШКА \r\nЖИВОТНОЕ  КОШКА \r\n")
                                           << QStringList()
                                           << QStringList{problem(1, RecordProblem::LeadingSpace),
                                                          problem(2, RecordProblem::ExtraSpace)};
    QTest::newRow("two words") << QStringLiteral("ГОРОД НОВЫЙ ГОРОД") << QStringList()
                               << QStringList{problem(1, RecordProblem::BadWord)};
    QTest::newRow("two words and a trailing space") << QStringLiteral("ГОРОД НОВЫЙ ГОРОД ") << QStringList()
                                                    << QStringList{problem(1, RecordProblem::BadWord)};
    QTest::newRow("small letters and a trailing space") << QStringLiteral("ЖИВОТНОЕ кошка ") << QStringList()
                                                        << QStringList{problem(1, RecordProblem::BadWord)};
    QTest::newRow("small letters") << QStringLiteral("ЖИВОТНОЕ кошка") << QStringList()
                                   << QStringList{problem(1, RecordProblem::BadWord)};
    QTest::newRow("yo") << QStringLiteral("ЖИВОТНОЕ ЁЖ") << QStringList()
                        << QStringList{problem(1, RecordProblem::BadWord)};
    QTest::newRow("latin") << QStringLiteral("ЖИВОТНОЕ KOT") << QStringList()
                           << QStringList{problem(1, RecordProblem::BadWord)};
    QTest::newRow("digits") << QStringLiteral("ЧИСЛО 42") << QStringList()
                            << QStringList{problem(1, RecordProblem::BadWord)};
    QTest::newRow("hyphen in word") << QStringLiteral("ПТИЦА ЖАР-ПТИЦА") << QStringList()
                                    << QStringList{problem(1, RecordProblem::BadWord)};
    QTest::newRow("tab in theme") << QStringLiteral("ЖИВОТ\tНОЕ КОШКА") << QStringList()
                                  << QStringList{problem(1, RecordProblem::BadTheme)};
    QTest::newRow("nul in theme") << QStringLiteral("ЖИВОТ") + QChar(0) + QStringLiteral("НОЕ КОШКА")
                                  << QStringList() << QStringList{problem(1, RecordProblem::BadTheme)};
    // 600 letters exceed the length the reader allows for one record.
    QTest::newRow("too long") << QStringLiteral("ТЕМА ") + QString(600, u'А') << QStringList()
                              << QStringList{problem(1, RecordProblem::TooLong)};
    QTest::newRow("line numbers count every break")
        << QStringLiteral("А Б,\r\nбукв\rЖИВОТНОЕ КОШКА\n\nx")
        << QStringList{QStringLiteral("А Б"), QStringLiteral("ЖИВОТНОЕ КОШКА")}
        << QStringList{problem(1, RecordProblem::EmptyRecord), problem(2, RecordProblem::NoSpace),
                       problem(4, RecordProblem::EmptyRecord), problem(5, RecordProblem::NoSpace)};
}

void TestWordBase::parsesRecords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, records);
    QFETCH(QStringList, problems);
    // Every row is written in Windows-1251, and the reader must detect it as such.
    const ParsedBase parsed = parseWordBase(cp1251(text));
    QCOMPARE(parsed.encoding, Encoding::Windows1251);
    QCOMPARE(accepted(parsed), records);
    QCOMPARE(skipped(parsed), problems);
}

// The reader gets the file in chunks; where a chunk ends must not matter.
void TestWordBase::chunkBoundariesChangeNothing_data()
{
    QTest::addColumn<int>("chunk");
    for (int chunk : {1, 2, 3, 7, 64})
        QTest::addRow("%d", chunk) << chunk;
}

// The text mixes all three breaks, commas, an empty line and a 700-letter line longer than any
// chunk, so for small sizes a CR LF pair, a comma or a bad line is cut across chunks; with size 1
// every byte arrives alone.
void TestWordBase::chunkBoundariesChangeNothing()
{
    QFETCH(int, chunk);
    const QByteArray bytes = cp1251(QStringLiteral(
        "ЖИВОТНОЕ КОШКА\r\n\r\nФРУКТ ЯБЛОКО,ОВОЩ РЕПА\rнет\nТЕМА ") + QString(700, u'Я')
        + QStringLiteral("\r\nПТИЦА СОВА\rПТИЦА  СОВА, ПТИЦА СОВА,ПТИЦА СОВА \r"));
    const ParsedBase whole = parseWordBase(bytes);

    ParsedBase pieces;
    RecordSplitter splitter(Encoding::Windows1251);
    // take files each raw record as parseWordBase's result shows it: a problem goes to problems
    // with its line, anything else is decoded at the space the check found.
    auto take = [&](const RecordSplitter::Raw &raw) {
        if (raw.check.problem)
            pieces.problems.append({raw.line, *raw.check.problem});
        else
            pieces.records.append(decodeRecord(raw.bytes, raw.check.space, Encoding::Windows1251));
    };
    // The last chunk holds only what is left: 10 bytes at size 7 arrive as 7 and 3.
    for (qsizetype at = 0; at < bytes.size(); at += chunk)
        splitter.feed(QByteArrayView(bytes).sliced(at, std::min<qsizetype>(chunk, bytes.size() - at)), take);
    // finish hands over the record still open after the last byte.
    splitter.finish(take);

    QCOMPARE(accepted(pieces), accepted(whole));
    QCOMPARE(skipped(pieces), skipped(whole));
    // Four records are taken (КОШКА, ЯБЛОКО, РЕПА and the first СОВА) and six skipped: the empty
    // line, "нет", the 700-letter line and the three spaced copies of СОВА.
    QCOMPARE(accepted(whole).size(), 4);
    QCOMPARE(skipped(whole).size(), 6);
}

// The same two records, one with a theme in small letters, in UTF-8 with and without a byte order
// mark: both must be detected as UTF-8 and give what the Windows-1251 bytes give, with no problem.
void TestWordBase::readsUtf8Bases()
{
    const QString text = QStringLiteral("ЖИВОТНОЕ КОШКА\r\nЕда ПИРОГ\r\n");
    const ParsedBase windows = parseWordBase(cp1251(text));
    for (const QByteArray &utf8 : {text.toUtf8(), QByteArray("\xEF\xBB\xBF") + text.toUtf8()}) {
        const ParsedBase parsed = parseWordBase(utf8);
        QCOMPARE(parsed.encoding, Encoding::Utf8);
        QCOMPARE(accepted(parsed), accepted(windows));
        QVERIFY(parsed.problems.isEmpty());
    }
}

// In the first row Б ПЁС is refused for its Ё and the lines with blanks are skipped, leaving five
// usable records, А to Е without Б, one per cell. Each large base holds 6000 usable records, four
// runs of 1500.
void TestWordBase::drawsEveryUsableRecordEquallyOften_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("cells"); // the usable records in this many runs of equal length
    QTest::addColumn<int>("draws");
    // Each record a cell of its own, the first and the last usable one with bad lines
    // around them.
    QTest::newRow("five records among bad lines")
        << cp1251(QStringLiteral("плохая\r\n\r\nА КОТ\r\nплохая\r\nБ ПЁС\r\nВ ДОМ,Г ЛЕС\rД РОТ\r\n"
                                 " ЖИВОТНОЕ КОШКА\r\nЕ СОК\r\n\r\nЖ  ЁЖ \r\nплохая"))
        << 5 << 60000;
    for (const auto &[name, bytes] : largeBases())
        QTest::newRow(name) << bytes << 4 << 4000;
}

// Each tour is drawn in one pass that keeps one record: the first usable record of
// the base, the last and every one in between must come out equally often, whole,
// wherever the 64 KiB chunks fall.
void TestWordBase::drawsEveryUsableRecordEquallyOften()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, cells);
    QFETCH(int, draws);
    const ParsedBase parsed = parseWordBase(bytes);
    QVERIFY(parsed.records.size() >= cells);
    // Maps each record's text to its place in the file; equal sizes prove no two records share a
    // text, so a drawn record points to one place.
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < parsed.records.size(); ++i)
        index.insert(parsed.records[i].theme + u' ' + parsed.records[i].word, i);
    QCOMPARE(index.size(), parsed.records.size());

    WordBase base = WordBase::fromBytes(bytes);
    // The reporter discards the skipped lines, which this test does not check.
    base.setProblemReporter([](const QString &) {});
    QList<int> counts(cells);
    constexpr int Seeds = 10;
    // The draws are split evenly over 10 seeds: 60000 draws make 6000 per seed.
    for (quint32 seed = 1; seed <= Seeds; ++seed) {
        Random rng(seed);
        for (int i = 0; i < draws / Seeds; ++i) {
            const WordBase::Draw draw = base.draw(rng);
            // A failed draw carries an error text instead of a record.
            QVERIFY2(draw.record, qPrintable(draw.error));
            const qsizetype at = index.value(draw.record->theme + u' ' + draw.record->word, -1);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("not a usable record: «%1 %2»")
                                             .arg(draw.record->theme, draw.record->word)));
            // The place is mapped to its run: with 6000 records in 4 cells, record 4499 gives 4499
            // × 4 / 6000 = 2, the third cell.
            ++counts[at * cells / parsed.records.size()];
        }
    }
    const double margin = strayMargin(cells, draws);
    for (int cell = 0; cell < cells; ++cell) {
        const double share = double(counts[cell]) / draws;
        QVERIFY2(std::abs(share - 1.0 / cells) < margin,
                 qPrintable(QStringLiteral("cell %1 of %2: %3 of the draws, %4 ± %5 expected")
                                .arg(cell + 1).arg(cells).arg(share).arg(1.0 / cells).arg(margin)));
    }
}

// Two passes over a base with two bad lines report each one once, as "file:line:" followed by the
// reason, in file order.
void TestWordBase::reportsSkippedRecordsOncePerBase()
{
    WordBase base = WordBase::fromBytes(cp1251(QStringLiteral("А КОТ\r\n\r\nкот\r\n")), QStringLiteral("base.dat"));
    QStringList reported;
    base.setProblemReporter([&](const QString &line) { reported.append(line); });
    Random rng(1);
    QVERIFY(base.draw(rng).record);
    QVERIFY(base.draw(rng).record);
    QCOMPARE(reported, (QStringList{QStringLiteral("base.dat:2: запись пропущена: пустая запись"),
                                    QStringLiteral("base.dat:3: запись пропущена: нет пробела между темой и словом")}));
}

// setup: "none" makes no folder, "folder" only Gamedata, "dir" a folder named base.dat, "file:" a
// file of the text after the colon, "binary" random bytes. Only a file that was found yet held no
// usable record sends the author to the checker, and only when a checker command is known.
void TestWordBase::explainsUnusableBases_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("folder");  // that holds Gamedata/
    QTest::addColumn<QString>("command"); // that runs the checker, as the program found it
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("checker"); // whether the message sends the author to the checker
    const QString plain = QStringLiteral("игра");
    const QString name = QStringLiteral("vertigrad-base");
    const QString none = QStringLiteral("нет ни одной подходящей записи");
    QTest::newRow("no folder") << QStringLiteral("none") << plain << name << QStringLiteral("Не найден файл") << false;
    QTest::newRow("no file") << QStringLiteral("folder") << plain << name << QStringLiteral("Не найден файл") << false;
    QTest::newRow("a folder") << QStringLiteral("dir") << plain << name << QStringLiteral("найдена папка") << false;
    QTest::newRow("empty") << QStringLiteral("file:") << plain << name << QStringLiteral("пуст") << true;
    QTest::newRow("blank lines") << QStringLiteral("file:\r\n\r\n\r\n") << plain << name << none << true;
    QTest::newRow("bad records") << QStringLiteral("file:кошка\r\nЁЖ ЁЖ") << plain << name << none << true;
    QTest::newRow("binary") << QStringLiteral("binary") << plain << name << none << true;
    QTest::newRow("a space in the path") << QStringLiteral("file:кошка") << QStringLiteral("моя игра") << name << none
                                         << true;
    QTest::newRow("the checker by its path")
        << QStringLiteral("file:кошка") << plain << QStringLiteral("\"/home/ann/my games/vertigrad-base\"") << none
        << true;
    QTest::newRow("no checker to name") << QStringLiteral("file:кошка") << plain << QString() << none << false;
}

void TestWordBase::explainsUnusableBases()
{
    QFETCH(QString, setup);
    QFETCH(QString, folder);
    QFETCH(QString, command);
    QFETCH(QString, says);
    QFETCH(bool, checker);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString gamedata = folder + QStringLiteral("/Gamedata");
    const QString path = dir.filePath(gamedata + QStringLiteral("/base.dat"));
    // Every setup but "none" creates Gamedata; mkpath also makes the folder above it.
    if (setup != u"none")
        QVERIFY(QDir(dir.path()).mkpath(gamedata));
    if (setup == u"dir")
        QVERIFY(QDir(dir.path()).mkpath(gamedata + QStringLiteral("/base.dat")));
    if (setup.startsWith(u"file:") || setup == u"binary") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes = cp1251(setup.mid(5));
        // 4096 bytes from a fixed seed, with every space removed so that no line can split into
        // theme and word: nothing in it is usable.
        if (setup == u"binary") {
            QRandomGenerator noise(3);
            bytes.resize(4096);
            for (char &b : bytes)
                b = char(noise.bounded(256));
            bytes.replace(' ', "");
        }
        file.write(bytes);
    }

    WordBase base(path);
    // Problems of single lines are silenced; only the draw's error is checked.
    base.setProblemReporter([](const QString &) {});
    base.setCheckerCommand(command);
    Random rng(1);
    const WordBase::Draw draw = base.draw(rng);
    QVERIFY(!draw.record);
    QVERIFY2(draw.error.contains(says), qPrintable(draw.error));
    // The path is shown with the platform's separators.
    const QString shown = QDir::toNativeSeparators(path);
    QVERIFY2(draw.error.contains(shown), "the message names the file");
    // The command can be pasted into a shell as it stands.
    const QString advice = QStringLiteral("\n\nПроверить файл поможет команда:\n%1 check %2")
                               .arg(command, shown.contains(u' ') ? u'"' + shown + u'"' : shown);
    // The advice must close the message exactly and appear nowhere else when the row expects none.
    QCOMPARE(draw.error.endsWith(advice), checker);
    QCOMPARE(draw.error.contains(QStringLiteral("Проверить файл")), checker);
}

// A line of megabytes is skipped as too long without being held in memory.
void TestWordBase::hugeLineCostsNoMemory()
{
    // 10 MiB after "ТЕМА " form one line with no break, following the only usable record.
    QByteArray bytes(10 * 1024 * 1024, '\xC0');
    bytes.prepend(cp1251(QStringLiteral("ЖИВОТНОЕ КОШКА\r\nТЕМА ")));
    WordBase base = WordBase::fromBytes(bytes);
    QStringList reported;
    base.setProblemReporter([&](const QString &line) { reported.append(line); });
    Random rng(1);
    const WordBase::Draw draw = base.draw(rng);
    QVERIFY(draw.record);
    QCOMPARE(draw.record->word, QStringLiteral("КОШКА"));
    // Exactly one report, too long, for the whole line.
    QCOMPARE(reported.size(), 1);
    QVERIFY(reported.front().contains(describe(RecordProblem::TooLong)));
}

// A theme may hold any printable Windows-1251 character: each comes out as Qt's own
// Windows-1251 decoder reads it.
void TestWordBase::decodesEveryWindows1251Character()
{
    QByteArray theme;
    // Every byte from 0x21 up, except the comma, which ends a record, 0x98, which has no
    // character, and 0x7F and 0xA0.
    for (int b = 0x21; b <= 0xFF; ++b) {
        if (b != 0x2C && b != 0x7F && b != 0x98 && b != 0xA0)
            theme += char(b);
    }
    // A blank, the three word bytes, read back as КОТ, and a break complete the record.
    const ParsedBase parsed = parseWordBase(theme + " \xCA\xCE\xD2\r\n");
    QCOMPARE(parsed.records.size(), 1);
    QStringDecoder reference("windows-1251");
    QCOMPARE(parsed.records.front().theme, QString(reference.decode(theme)));
    QCOMPARE(parsed.records.front().word, QStringLiteral("КОТ"));
}

QTEST_GUILESS_MAIN(TestWordBase)
#include "tst_wordbase.moc"

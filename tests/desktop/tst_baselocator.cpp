// Where the game finds its word base: the working directory, then the installed data
// folder, then the folder beside the executable; every tour looks again, and a
// missing base names every place that was tried. And how its messages name the
// checker beside it, so that a shell started in the same place runs it.
#include "baselocator.h"
#include "random.h"
#include "wordbase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Three folders, each of which may hold a base with a word of its own.
struct Folders {
    // Makes the three folders empty under a new temporary root; no place holds a base until write
    // is called, so each test chooses which of them have one.
    Folders()
    {
        for (const char *name : {"work", "data", "exe"})
            QDir(root.path()).mkdir(QString::fromLatin1(name));
    }
    QString folder(const QString &name) const { return root.filePath(name); }
    // The order matches the braced {working, installed, executable} triples in listsPlacesInOrder,
    // so "work" is searched first, then "data", then "exe".
    BaseLocator::Folders locatorFolders() const { return {folder("work"), folder("data"), folder("exe")}; }
    // The one path looked at in each folder; namesEveryPlaceWhenThereIsNoBase expects exactly
    // these three paths in the error.
    QString base(const QString &name) const { return folder(name) + "/Gamedata/base.dat"; }

    // Writes a one-record base, theme "ТЕМА" then the word, in windows-1251 with a CRLF ending.
    // Truncate matters: looksAgainEveryTour rewrites the same file and must read only the new
    // word. A failed open makes QVERIFY return from write alone, leaving the test marked failed.
    void write(const QString &name, const QString &word)
    {
        QDir(folder(name)).mkpath("Gamedata");
        QFile file(base(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringEncoder("windows-1251").encode("ТЕМА " + word + "\r\n"));
    }

    // When a Folders goes out of scope, the QTemporaryDir removes the root together with every
    // folder and base made under it.
    QTemporaryDir root;
};

// Each call draws with a new generator seeded 1, so two calls on unchanged files draw alike. It
// returns an empty string when the draw carries no record, and hands back the draw's error text
// only when asked for it.
QString drawnWord(WordBase &base, QString *error = nullptr)
{
    Random rng(1);
    const WordBase::Draw draw = base.draw(rng);
    if (error)
        *error = draw.error;
    return draw.record ? draw.record->word : QString();
}

} // namespace

class TestBaseLocator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsPlacesInOrder_data();
    void listsPlacesInOrder();
    void takesTheFirstPlaceThatHasABase_data();
    void takesTheFirstPlaceThatHasABase();
    void namesEveryPlaceWhenThereIsNoBase();
    void looksAgainEveryTour();
    void namesTheCheckerAsAShellFindsIt_data();
    void namesTheCheckerAsAShellFindsIt();
};

// Rows trace how the list is built. The "/usr/bin/../share" path comes back as "/usr/share". A
// folder equal to one already listed adds no second place: in the second row the executable folder
// is the working one, and in the third the working folder is the data folder. An empty data folder
// adds none.
void TestBaseLocator::listsPlacesInOrder_data()
{
    QTest::addColumn<QString>("working");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QStringList>("places");
    QTest::newRow("installed")
        << "/home/ann" << "/usr/bin/../share/vertigrad" << "/usr/bin"
        << QStringList{"/home/ann/Gamedata/base.dat", "/usr/share/vertigrad/Gamedata/base.dat",
                       "/usr/bin/Gamedata/base.dat"};
    QTest::newRow("started beside the executable")
        << "/opt/vertigrad" << "/opt/vertigrad/../share/vertigrad" << "/opt/vertigrad"
        << QStringList{"/opt/vertigrad/Gamedata/base.dat", "/opt/share/vertigrad/Gamedata/base.dat"};
    QTest::newRow("started in the data folder")
        << "/usr/share/vertigrad" << "/usr/bin/../share/vertigrad" << "/usr/bin"
        << QStringList{"/usr/share/vertigrad/Gamedata/base.dat", "/usr/bin/Gamedata/base.dat"};
    QTest::newRow("no data folder known")
        << "/home/ann" << "" << "/usr/bin"
        << QStringList{"/home/ann/Gamedata/base.dat", "/usr/bin/Gamedata/base.dat"};
}

void TestBaseLocator::listsPlacesInOrder()
{
    QFETCH(QString, working);
    QFETCH(QString, installed);
    QFETCH(QString, executable);
    QFETCH(QStringList, places);
    QCOMPARE(BaseLocator::places({working, installed, executable}), places);
}

// Every folder writes a word of its own, so the word drawn tells which base was read; the expected
// word is always that of the first holding folder in the order work, data, exe.
void TestBaseLocator::takesTheFirstPlaceThatHasABase_data()
{
    QTest::addColumn<QStringList>("holding"); // folders with a base
    QTest::addColumn<QString>("word");
    QTest::newRow("all three") << QStringList{"work", "data", "exe"} << "РАБОТА";
    QTest::newRow("working and beside") << QStringList{"work", "exe"} << "РАБОТА";
    QTest::newRow("installed and beside") << QStringList{"data", "exe"} << "ДАННЫЕ";
    QTest::newRow("installed only") << QStringList{"data"} << "ДАННЫЕ";
    QTest::newRow("beside only") << QStringList{"exe"} << "РЯДОМ";
}

void TestBaseLocator::takesTheFirstPlaceThatHasABase()
{
    QFETCH(QStringList, holding);
    QFETCH(QString, word);
    // words.key(word) turns the expected word back into its folder, e.g. "ДАННЫЕ" into "data", for
    // the path firstExisting must give.
    const QMap<QString, QString> words{{"work", "РАБОТА"}, {"data", "ДАННЫЕ"}, {"exe", "РЯДОМ"}};
    Folders f;
    for (const QString &name : holding)
        f.write(name, words[name]);
    const QStringList places = BaseLocator::places(f.locatorFolders());
    QCOMPARE(BaseLocator::firstExisting(places), f.base(words.key(word)));
    // Built from the whole list, the base has to read the same file that firstExisting picked.
    WordBase base(places);
    QCOMPARE(drawnWord(base), word);
}

void TestBaseLocator::namesEveryPlaceWhenThereIsNoBase()
{
    Folders f;
    const QStringList places = BaseLocator::places(f.locatorFolders());
    // With no base anywhere, firstExisting gives an empty string and the draw gives no word.
    QCOMPARE(BaseLocator::firstExisting(places), QString());
    WordBase base(places);
    QString error;
    QCOMPARE(drawnWord(base, &error), QString());
    // The error is a heading line followed by one line per place tried, in search order, each with
    // native separators.
    QStringList lines = error.split(u'\n');
    QCOMPARE(lines.takeFirst(), "Не найден файл со словами для игры:");
    QCOMPARE(lines, (QStringList{QDir::toNativeSeparators(f.base("work")), QDir::toNativeSeparators(f.base("data")),
                                 QDir::toNativeSeparators(f.base("exe"))}));
}

// A base put in the working directory, or edited there, is read from the next tour on.
void TestBaseLocator::looksAgainEveryTour()
{
    // The WordBase is built once, and every draw searches again. Only data holds a base: ДАННЫЕ. A
    // base in work takes over because work comes first: РАБОТА. Rewriting it gives ПРАВКА, so the
    // file is read again and not kept. Removing it falls back to data.
    Folders f;
    f.write("data", "ДАННЫЕ");
    WordBase base(BaseLocator::places(f.locatorFolders()));
    QCOMPARE(drawnWord(base), "ДАННЫЕ");
    f.write("work", "РАБОТА");
    QCOMPARE(drawnWord(base), "РАБОТА");
    f.write("work", "ПРАВКА");
    QCOMPARE(drawnWord(base), "ПРАВКА");
    QVERIFY(QFile::remove(f.base("work")));
    QCOMPARE(drawnWord(base), "ДАННЫЕ");
}

void TestBaseLocator::namesTheCheckerAsAShellFindsIt_data()
{
    QTest::addColumn<QString>("folder");    // that holds the checker beside the game
    QTest::addColumn<QString>("checker");   // "program", "not executable" or "none"
    QTest::addColumn<QStringList>("path");  // the folders on PATH, in order
    QTest::addColumn<QString>("named");     // "name", "path" or "nothing"
    QTest::newRow("its folder on PATH") << "bin" << "program" << QStringList{"empty", "bin"} << "name";
    QTest::newRow("on PATH through a link") << "bin" << "program" << QStringList{"link"} << "name";
    QTest::newRow("not on PATH") << "bin" << "program" << QStringList{"empty"} << "path";
    QTest::newRow("a space in its path") << "my games" << "program" << QStringList{"empty"} << "path";
    QTest::newRow("another checker first on PATH") << "bin" << "program" << QStringList{"other", "bin"} << "path";
    QTest::newRow("no checker") << "bin" << "none" << QStringList{"bin"} << "nothing";
    QTest::newRow("not a program") << "bin" << "not executable" << QStringList{"bin"} << "nothing";
}

void TestBaseLocator::namesTheCheckerAsAShellFindsIt()
{
    QFETCH(QString, folder);
    QFETCH(QString, checker);
    QFETCH(QStringList, path);
    QFETCH(QString, named);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString name = "vertigrad-base";
    // The checker beside the game, in the row's folder; in the "none" row this file is never
    // written.
    const QString ours = root.filePath(folder + '/' + name);
    // Makes the file's folder, which lies directly under root so its bare name is enough for
    // mkpath, writes a shell line and gives the owner read and write, plus execute only when
    // asked. A failing QVERIFY here returns from the lambda, not from the test.
    auto program = [&](const QString &file, bool executable) {
        QVERIFY(QDir(root.path()).mkpath(QFileInfo(file).dir().dirName()));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("#!/bin/sh\n");
        QVERIFY(out.setPermissions(QFile::ReadOwner | QFile::WriteOwner
                                   | (executable ? QFile::ExeOwner : QFile::Permissions())));
    };
    for (const char *other : {"empty", "link", "other"})
        QVERIFY(QDir(root.path()).mkpath(other));
    if (checker != "none")
        program(ours, checker == "program");
    // "other" always holds a runnable checker of the same name, so putting it on PATH before bin
    // hides ours and the full path must be named.
    program(root.filePath("other/" + name), true);
    // The link in "link" points at ours in every row; only "on PATH through a link" puts that
    // folder on PATH.
    QVERIFY(QFile::link(ours, root.filePath("link/" + name)));
    QStringList folders;
    for (const QString &onPath : path)
        folders.append(root.filePath(onPath));
    // PATH is replaced, using ':' as the separator, only around checkerCommand and restored
    // straight after, so later rows and tests see the old value.
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", folders.join(':').toLocal8Bit());
    const QString command = BaseLocator::checkerCommand(ours);
    qputenv("PATH", savedPath);

    // A path with a space comes back quoted, e.g. root/my games/vertigrad-base wrapped in double
    // quotes; a path without one comes back bare.
    const QString shownPath = ours.contains(' ') ? '"' + ours + '"' : ours;
    QCOMPARE(command, named == "name" ? name : named == "path" ? shownPath : QString());
}

// Nothing here makes widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestBaseLocator)
#include "tst_baselocator.moc"

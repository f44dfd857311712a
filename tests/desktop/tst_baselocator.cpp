// Where the game finds its word base: the working directory, then the installed data
// folder, then the folder beside the executable; every tour looks again, and a
// missing base names every place that was tried.
#include "baselocator.h"
#include "random.h"
#include "wordbase.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Three folders, each of which may hold a base with a word of its own.
struct Folders {
    Folders()
    {
        for (const char *name : {"work", "data", "exe"})
            QDir(root.path()).mkdir(QString::fromLatin1(name));
    }
    QString folder(const QString &name) const { return root.filePath(name); }
    BaseLocator::Folders locatorFolders() const { return {folder("work"), folder("data"), folder("exe")}; }
    QString base(const QString &name) const { return folder(name) + "/Gamedata/base.dat"; }

    void write(const QString &name, const QString &word)
    {
        QDir(folder(name)).mkpath("Gamedata");
        QFile file(base(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringEncoder("windows-1251").encode("ТЕМА " + word + "\r\n"));
    }

    QTemporaryDir root;
};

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
};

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
    const QMap<QString, QString> words{{"work", "РАБОТА"}, {"data", "ДАННЫЕ"}, {"exe", "РЯДОМ"}};
    Folders f;
    for (const QString &name : holding)
        f.write(name, words[name]);
    const QStringList places = BaseLocator::places(f.locatorFolders());
    QCOMPARE(BaseLocator::firstExisting(places), f.base(words.key(word)));
    WordBase base(places);
    QCOMPARE(drawnWord(base), word);
}

void TestBaseLocator::namesEveryPlaceWhenThereIsNoBase()
{
    Folders f;
    const QStringList places = BaseLocator::places(f.locatorFolders());
    QCOMPARE(BaseLocator::firstExisting(places), QString());
    WordBase base(places);
    QString error;
    QCOMPARE(drawnWord(base, &error), QString());
    QStringList lines = error.split(u'\n');
    QCOMPARE(lines.takeFirst(), "Не найден файл со словами для игры:");
    QCOMPARE(lines, (QStringList{QDir::toNativeSeparators(f.base("work")), QDir::toNativeSeparators(f.base("data")),
                                 QDir::toNativeSeparators(f.base("exe"))}));
}

// A base put in the working directory, or edited there, is read from the next tour on.
void TestBaseLocator::looksAgainEveryTour()
{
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

QTEST_GUILESS_MAIN(TestBaseLocator)
#include "tst_baselocator.moc"

// Every kind of broken word base, met the way a player meets it: the game either
// plays with what is usable (and says what it skipped) or explains in one message
// what is wrong with which file, and ends.
#include "badbases.h"
#include "fakescreen.h"
#include "game.h"
#include "wordbase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Outcome {
    QStringList messages;
    QStringList skipped;
    QString word;
    bool closed;
    int exitStatus;
};

Outcome play(const QString &path, const std::function<void(const QString &)> &onSkipped = {},
             const std::function<void()> &betweenPasses = {})
{
    FakeScreen screen;
    WordBase base(path);
    base.setBetweenPasses(betweenPasses);
    Outcome out;
    base.setProblemReporter([&](const QString &line) {
        out.skipped.append(line);
        if (onSkipped)
            onSkipped(line);
    });
    Game game(screen, base, 11);
    screen.attach(&game);
    game.Form_Load();
    out.messages = screen.messages;
    out.word = game.state().CurrentWord;
    out.closed = screen.closed();
    out.exitStatus = screen.exitStatus();
    return out;
}

} // namespace

class TestBadBases : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void answersEveryBadBase_data();
    void answersEveryBadBase();
    void readsAMillionRecords();
    void fileChangedBetweenThePasses_data();
    void fileChangedBetweenThePasses();
    void savedBetweenThePasses_data();
    void savedBetweenThePasses();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBadBases::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestBadBases::answersEveryBadBase_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");    // the one message, or empty when the game plays
    QTest::addColumn<int>("skipped");     // records reported as skipped
    QTest::addColumn<QString>("word");    // the word laid out when the game plays

    for (const BadBase &base : badBases())
        QTest::newRow(base.name) << int(base.layout) << base.bytes << base.says << base.skipped << base.word;
}

void TestBadBases::answersEveryBadBase()
{
    QFETCH(int, layout);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    QFETCH(int, skipped);
    QFETCH(QString, word);
    const QString path = layOutBase(m_dir->path(), BaseLayout(layout), bytes);
    const Outcome out = play(path);

    if (says.isEmpty()) {
        QVERIFY2(out.messages.isEmpty(), qPrintable(out.messages.join(u'\n')));
        QVERIFY(!out.closed);
        QCOMPARE(out.word, word);
    } else {
        QCOMPARE(out.messages.size(), 1);
        QVERIFY2(out.messages.front().contains(says), qPrintable(out.messages.front()));
        QVERIFY2(out.messages.front().contains(QDir::toNativeSeparators(path)), "names the file");
        QVERIFY(out.closed);
        QCOMPARE(out.exitStatus, 1);
    }
    if (skipped >= 0)
        QCOMPARE(out.skipped.size(), skipped);
    for (const QString &line : out.skipped)
        QVERIFY2(line.contains(QStringLiteral("base.dat:")), qPrintable(line));
}

void TestBadBases::readsAMillionRecords()
{
    QByteArray bytes;
    bytes.reserve(20 * 1000 * 1000);
    const QByteArray letters = cp1251("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    for (int i = 0; i < 1000 * 1000; ++i) {
        bytes += cp1251("ТЕМА ");
        for (int k = i; k > 0 || bytes.endsWith(' '); k /= 32)
            bytes += letters[k % 32];
        bytes += "\r\n";
    }
    const Outcome out = play(layOutBase(m_dir->path(), BaseLayout::File, bytes));
    QVERIFY(out.messages.isEmpty());
    QVERIFY(out.skipped.isEmpty());
    QVERIFY(!out.word.isEmpty());
}

void TestBadBases::fileChangedBetweenThePasses_data()
{
    QTest::addColumn<bool>("removed"); // else cut short
    QTest::newRow("removed") << true;
    QTest::newRow("cut short") << false;
}

// The first pass reports a skipped record; the test changes the file right then.
void TestBadBases::fileChangedBetweenThePasses()
{
    QFETCH(bool, removed);
    QByteArray bytes = cp1251("плохая\r\n");
    for (int i = 0; i < 200; ++i)
        bytes += cp1251("ЖИВОТНОЕ КОШКА\r\n");
    const QString path = layOutBase(m_dir->path(), BaseLayout::File, bytes);
    const Outcome out = play(path, [&](const QString &) {
        if (removed) {
            QFile::remove(path);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        }
    });
    QCOMPARE(out.messages.size(), 1);
    QVERIFY(out.messages.front().contains(QDir::toNativeSeparators(path)));
    QVERIFY(out.closed);
    QCOMPARE(out.exitStatus, 1);
}

void TestBadBases::savedBetweenThePasses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QByteArray>>("saves"); // one after each counting pass
    QTest::addColumn<QString>("says");             // the one message, or empty when the game plays
    QTest::addColumn<QString>("word");

    // Thousands of records, so that the marks of the count point far into the file.
    QByteArray cats;
    for (int i = 0; i < 5000; ++i)
        cats += cp1251("ЖИВОТНОЕ КОШКА\r\n");
    const QByteArray owl = cp1251("ПТИЦА СОВА\r\n");
    const QByteArray fir = cp1251("ДЕРЕВО ЕЛЬ\r\n");
    QTest::newRow("shorter") << cats << QList{owl} << "" << "СОВА";
    QTest::newRow("longer") << owl << QList{cats} << "" << "КОШКА";
    QTest::newRow("same size") << cp1251("ЖИВОТНОЕ КОШКА\r\n") << QList{cp1251("ЖИВОТНОЕ МЫШКА\r\n")} << ""
                               << "МЫШКА";
    QTest::newRow("saved twice") << cats << QList{owl, fir} << "" << "ЕЛЬ";
    QTest::newRow("nothing usable left") << cats << QList{cp1251("кошка\r\n")}
                                         << "нет ни одной подходящей записи" << "";
    QTest::newRow("saved at every read") << cats << QList{owl, fir, owl, fir, owl, fir, owl, fir}
                                         << "изменился во время чтения" << "";
}

// An editor saving the base while the game reads it: the tour comes from what was
// saved, unless the file keeps changing at every read.
void TestBadBases::savedBetweenThePasses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, saves);
    QFETCH(QString, says);
    QFETCH(QString, word);
    const QString path = layOutBase(m_dir->path(), BaseLayout::File, bytes);
    qsizetype saved = 0;
    const Outcome out = play(path, {}, [&] {
        if (saved == saves.size())
            return;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(saves[saved]), saves[saved].size());
        QVERIFY(file.flush());
        // A save of the same size is told apart by its time.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(++saved), QFileDevice::FileModificationTime));
    });

    if (says.isEmpty()) {
        QVERIFY2(out.messages.isEmpty(), qPrintable(out.messages.join(u'\n')));
        QCOMPARE(saved, saves.size());
        QCOMPARE(out.word, word);
    } else {
        QCOMPARE(out.messages.size(), 1);
        QVERIFY2(out.messages.front().contains(says), qPrintable(out.messages.front()));
        QVERIFY(out.closed);
    }
}

QTEST_GUILESS_MAIN(TestBadBases)
#include "tst_badbases.moc"

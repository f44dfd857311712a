// Every kind of broken word base, met the way a player meets it: the game either
// plays with what is usable (and says what it skipped) or explains in one message
// what is wrong with which file, and ends.
#include "badbases.h"
#include "fakescreen.h"
#include "game.h"
#include "random.h"
#include "wordbase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

Outcome play(const QString &path)
{
    FakeScreen screen;
    WordBase base(path);
    Outcome out;
    base.setProblemReporter([&](const QString &line) { out.skipped.append(line); });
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
    void savedDuringAGame_data();
    void savedDuringAGame();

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

void TestBadBases::savedDuringAGame_data()
{
    QTest::addColumn<QByteArray>("saved"); // what is saved over the base; null: the base is removed
    QTest::addColumn<bool>("whileRead");   // during the first tour's reading, else between the tours
    QTest::addColumn<QString>("first");    // the first tour's word
    QTest::addColumn<QString>("next");     // the next tour's word, or a piece of its message

    const QByteArray owl = cp1251("ПТИЦА СОВА\r\n");
    // As long as the base, whose every record is as long as this one.
    const QByteArray mice = cp1251("плохая\r\n") + cp1251("ЖИВОТНОЕ МЫШКА\r\n").repeated(5000);
    QTest::newRow("shorter, between tours") << owl << false << "КОШКА" << "СОВА";
    QTest::newRow("longer, between tours") << owl.repeated(6000) << false << "КОШКА" << "СОВА";
    QTest::newRow("same size and time, between tours") << mice << false << "КОШКА" << "МЫШКА";
    QTest::newRow("nothing usable left, between tours") << cp1251("кошка\r\n") << false << "КОШКА"
                                                        << "нет ни одной подходящей записи";
    QTest::newRow("removed between tours") << QByteArray() << false << "КОШКА" << "Не найден файл";
    // Saved as editors save, into a new file put in the old one's place: the tour
    // under way reads the old file to its end.
    QTest::newRow("saved while a tour reads it") << owl << true << "КОШКА" << "СОВА";
    QTest::newRow("removed while a tour reads it") << QByteArray() << true << "КОШКА" << "Не найден файл";
}

// Each tour reads the base once, as it is when the tour begins.
void TestBadBases::savedDuringAGame()
{
    QFETCH(QByteArray, saved);
    QFETCH(bool, whileRead);
    QFETCH(QString, first);
    QFETCH(QString, next);
    // Over 64 KiB, so that the first tour reads on after its first chunk; the bad first
    // line is reported while it reads the first chunk.
    const QByteArray bytes = cp1251("плохая\r\n") + cp1251("ЖИВОТНОЕ КОШКА\r\n").repeated(5000);
    QVERIFY(bytes.size() > 64 * 1024);
    const QString path = layOutBase(m_dir->path(), BaseLayout::File, bytes);
    const QDateTime written = QFileInfo(path).lastModified();
    auto save = [&] {
        if (saved.isNull()) {
            QVERIFY(QFile::remove(path));
            return;
        }
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(saved), saved.size());
        QVERIFY(file.commit());
        QFile same(path);
        QVERIFY(same.open(QIODevice::ReadWrite));
        QVERIFY(same.setFileTime(written, QFileDevice::FileModificationTime));
    };

    WordBase base(path);
    int reported = 0;
    base.setProblemReporter([&](const QString &) {
        if (whileRead && reported++ == 0)
            save();
    });
    Random rng(5);
    const WordBase::Draw tour = base.draw(rng);
    QVERIFY2(tour.record, qPrintable(tour.error));
    QCOMPARE(tour.record->word, first);
    if (!whileRead)
        save();
    const WordBase::Draw nextTour = base.draw(rng);
    if (nextTour.record)
        QCOMPARE(nextTour.record->word, next);
    else
        QVERIFY2(nextTour.error.contains(next), qPrintable(nextTour.error));
}

QTEST_GUILESS_MAIN(TestBadBases)
#include "tst_badbases.moc"

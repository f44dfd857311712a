// The sounds the rules ask for: which events bring which cue, in what order, and how
// each stands to the boxes (a box's cue comes as it opens). A drum step clicks; where
// two come at once (the drum's last step and its sector, a letter and the word it
// solves) the later is heard; a hurried run is heard as the one cue where it stops.
#include "testgame.h"

#include <QTest>

#include <functional>

namespace {

const QString Cat = QStringLiteral("ЖИВОТНОЕ КОШКА\r\n");
constexpr int LetterA = 1, LetterK = 11, LetterO = 15, LetterSh = 25, LetterYa = 32;

const char *const CueNames[] = {"DrumStep", "PointsSector", "PrizeSector", "PlusSector", "PassSector",
                                "BankruptSector", "LetterFound", "LetterMissing", "MissedCell", "WordSolved",
                                "TourPassed", "HumanWins", "ComputerSolved", "HumanLoses", "WrongWord",
                                "PrizeTaken"};
static_assert(std::size(CueNames) == size_t(Cue::Count));

// What is heard from now on, with "[box]" where a box opens, runs written "DrumStep*49".
class Listener
{
public:
    explicit Listener(TestGame &t)
        : m_t(t)
        , m_from(t.screen.cues.size())
    {
        t.screen.onMessage = [this](const QString &) { m_boxesAt.append(m_t.screen.cues.size()); };
    }

    QString heard() const
    {
        QStringList words;
        const QList<Cue> &cues = m_t.screen.cues;
        qsizetype box = 0;
        for (qsizetype i = m_from; i <= cues.size(); ++i) {
            while (box < m_boxesAt.size() && m_boxesAt[box] == i) {
                words.append(QStringLiteral("[box]"));
                ++box;
            }
            if (i == cues.size())
                break;
            qsizetype run = 1;
            while (i + run < cues.size() && cues[i + run] == cues[i] && !m_boxesAt.contains(i + run))
                ++run;
            const QString name = QString::fromLatin1(CueNames[int(cues[i])]);
            words.append(run > 1 ? name + u'*' + QString::number(run) : name);
            i += run - 1;
        }
        return words.join(u' ');
    }

private:
    TestGame &m_t;
    qsizetype m_from;
    QList<qsizetype> m_boxesAt;
};

using Scene = std::function<void(TestGame &)>;

void nameLetter(TestGame &t, int index)
{
    QVERIFY(t.humanSpinsTo(2));
    t.game.Letter_Click(index);
}

// The human types the word of tour 3, ahead of both or not.
Scene lastWordTyped(qint16 score1)
{
    return [score1](TestGame &t) {
        t.state().Tour = 3;
        t.state().Score1 = score1;
        t.state().Score2 = 50;
        t.screen.onInput = [](const QString &) { return QStringLiteral("КОШКА"); };
        t.game.Command2_Click();
    };
}

} // namespace

Q_DECLARE_METATYPE(Scene)

class TestCues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void whatIsHeard_data();
    void whatIsHeard();
};

void TestCues::whatIsHeard_data()
{
    QTest::addColumn<Scene>("setUp");
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QString>("heard");
    const Scene none = [](TestGame &) {};
    // From picture 1, a spin shows 16 + 16 + 16 pictures and then those up to its sector.
    const struct {
        int sector;
        const char *cue;
    } sectors[] = {{1, "PrizeSector"},    {2, "PointsSector"}, {5, "PassSector"},     {7, "PlusSector"},
                   {9, "BankruptSector"}, {11, "PointsSector"}, {13, "PointsSector"}, {15, "PassSector"}};
    for (const auto &[sector, cue] : sectors) {
        QTest::addRow("the drum stops on sector %d", sector)
            << none << Scene([sector](TestGame &t) { QVERIFY(t.humanSpinsTo(sector)); })
            << QStringLiteral("DrumStep*%1 %2").arg(48 + sector - 1).arg(QLatin1String(cue));
    }
    QTest::newRow("a letter in the word") << none << Scene([](TestGame &t) { nameLetter(t, LetterK); })
                                          << QStringLiteral("DrumStep*49 PointsSector LetterFound");
    QTest::newRow("a letter not in it") << none << Scene([](TestGame &t) { nameLetter(t, LetterYa); })
                                        << QStringLiteral("DrumStep*49 PointsSector LetterMissing");
    QTest::newRow("a Plus click on an open cell")
        << Scene([](TestGame &t) { QVERIFY(t.humanSpinsTo(7)); }) << Scene([](TestGame &t) { t.game.Label_Click(1); })
        << QStringLiteral("MissedCell [box]");
    QTest::newRow("the last letter of tour 1")
        << Scene([](TestGame &t) {
               for (int letter : {LetterK, LetterO, LetterSh})
                   nameLetter(t, letter);
               QVERIFY(t.humanSpinsTo(2));
           })
        << Scene([](TestGame &t) { t.game.Letter_Click(LetterA); }) << QStringLiteral("TourPassed [box]");
    QTest::newRow("the word typed right")
        << none << Scene([](TestGame &t) {
               t.screen.onInput = [](const QString &) { return QStringLiteral("КОШКА"); };
               t.game.Command2_Click();
           })
        << QStringLiteral("WordSolved [box] TourPassed [box]");
    QTest::newRow("a wrong word") << none << Scene([](TestGame &t) { t.game.Command2_Click(); })
                                  << QStringLiteral("WrongWord [box]");
    QTest::newRow("the prize taken") << Scene([](TestGame &t) { QVERIFY(t.humanSpinsTo(1)); })
                                     << Scene([](TestGame &t) { t.game.Command3_Click(); })
                                     << QStringLiteral("PrizeTaken [box]");
    QTest::newRow("the last word, ahead of both") << none << lastWordTyped(60) << QStringLiteral("WordSolved [box] HumanWins [box]");
    QTest::newRow("the last word, not ahead") << none << lastWordTyped(50) << QStringLiteral("WordSolved [box] HumanLoses [box]");
    // The second player on the Plus sector names a letter of the word: the last one.
    QTest::newRow("a computer player solves")
        << Scene([](TestGame &t) {
               t.startWithPlayer(2);
               for (int letter : {LetterK, LetterO, LetterSh})
                   t.pressLetter(letter);
           })
        << Scene([](TestGame &t) { QVERIFY(t.finishSpinOn(7)); })
        << QStringLiteral("DrumStep*54 PlusSector [box] ComputerSolved [box]");
    QTest::newRow("a computer turn hurried")
        << Scene([](TestGame &t) {
               t.startWithPlayer(2);
               t.state().SpinTarget = 7;
           })
        << Scene([](TestGame &t) { QVERIFY(t.screen.hurry()); }) << QStringLiteral("PlusSector [box] LetterFound");
}

void TestCues::whatIsHeard()
{
    QFETCH(Scene, setUp);
    QFETCH(Scene, scene);
    QFETCH(QString, heard);
    TestGame t(Cat);
    // A computer player's turn is set up with the start; the human's waits for his buttons.
    if (!QString::fromLatin1(QTest::currentDataTag()).contains(u"computer"))
        t.startAndWaitForTurn();
    setUp(t);
    if (QTest::currentTestFailed())
        return;
    Listener listener(t);
    scene(t);
    QCOMPARE(listener.heard(), heard);
}

QTEST_GUILESS_MAIN(TestCues)
#include "tst_cues.moc"

// A monkey at the real window: random clicks on whatever is shown and enabled,
// boxes answered at random, time passing in random spans or hurried; after every
// event the widgets must show exactly what the rules hold.
#include "alphabet.h"
#include "shippedbase.h"
#include "studio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

namespace {

class Monkey
{
public:
    Monkey(const QByteArray &base, quint32 seed)
        : m_studio(WordBase::fromBytes(base), seed)
        , m_rng(seed)
    {
        // The monkey is the clock, so a game takes no real time.
        m_window.clockTimer()->blockSignals(true);
        // A zero interval makes the timer fire whenever the event loop runs, so a box that comes
        // up during a click or an advance can be answered from inside that call instead of
        // stopping the test.
        m_answerer.setInterval(0);
        QObject::connect(&m_answerer, &QTimer::timeout, [this] { answerBox(); });
        m_answerer.start();
    }

    // The game is loaded before the window is shown; act and mismatch are only meant to be called
    // after this.
    void start()
    {
        m_game.Form_Load();
        m_window.show();
    }

    bool over() const { return m_game.ended(); }
    int events() const { return m_events; }
    int boxes() const { return m_boxes; }

    void act();
    QString mismatch() const;

private:
    QLabel *label(Control c) const { return static_cast<QLabel *>(m_window.control(c)); }
    QString wordOnBoard() const;
    void answerBox();
    // Clicks the centre of the widget, not the corner QTest uses by default.
    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }

    Studio m_studio;
    MainWindow &m_window = m_studio.window();
    Game &m_game = m_studio.game();
    QRandomGenerator m_rng;
    QTimer m_answerer;
    int m_events = 0;
    int m_boxes = 0;
};

// Joins the texts of cells 1 to CellCount, and empty cells add nothing: cells showing "", "К", "О"
// give "КО". answerBox builds its word-box answers from this.
QString Monkey::wordOnBoard() const
{
    QString word;
    for (int n = 1; n <= Controls::CellCount; ++n)
        word += label(Controls::cell(n))->text();
    return word;
}

// Counts every tick that finds any modal widget, even one of neither type, which is then left
// alone. A message box always gets OK. A word box gets one of four texts with equal odds (the
// board as shown, lowercased, with an extra Я, or empty) and is rejected one time in five.
void Monkey::answerBox()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    ++m_boxes;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        box->button(QMessageBox::Ok)->click();
    } else if (auto *input = qobject_cast<QInputDialog *>(modal)) {
        const QString word = wordOnBoard();
        const QString answers[] = {word, word.toLower(), word + u'Я', QString()};
        input->setTextValue(answers[m_rng.bounded(4)]);
        if (m_rng.bounded(5) == 0)
            input->reject();
        else
            input->accept();
    }
}

// Each call counts as one event. Command buttons are candidates when visible and enabled; letter
// buttons count only while Frame1 is visible, and then whenever they are enabled.
void Monkey::act()
{
    ++m_events;
    std::vector<QWidget *> clickable;
    for (Control c : {Control::Command1, Control::Command2, Control::Command3, Control::Command4}) {
        QWidget *w = m_window.control(c);
        if (w->isVisible() && w->isEnabled())
            clickable.push_back(w);
    }
    if (m_window.control(Control::Frame1)->isVisible()) {
        for (int i = 1; i <= Alphabet::Size; ++i) {
            QWidget *w = m_window.control(Controls::letterButton(i));
            if (w->isEnabled())
                clickable.push_back(w);
        }
    }
    // Rolls 0 to 99: under 40 clicks a candidate, 40 to 49 a random cell, 50 double-clicks cell 1,
    // 51 to 54 presses Escape, and the rest advances the game. With no candidates, a roll of 30
    // falls through to the random cell.
    const int roll = int(m_rng.bounded(100));
    if (roll < 40 && !clickable.empty()) {
        click(clickable[m_rng.bounded(int(clickable.size()))]);
    } else if (roll < 50) {
        // bounded(1, CellCount + 1) yields 1 to CellCount inclusive.
        click(m_window.control(Controls::cell(int(m_rng.bounded(1, Controls::CellCount + 1)))));
    } else if (roll < 51) {
        QTest::mouseDClick(m_window.control(Controls::cell(1)), Qt::LeftButton);
    } else if (roll < 55) {
        QTest::keyClick(&m_window, Qt::Key_Escape);
    } else {
        // The only way time passes, since the clock timer's signals are blocked: a span from 1 to
        // 2999.
        m_game.advance(m_rng.bounded(1, 3000));
    }
}

// Returns the first disagreement between widgets and rules, or an empty string when all agree;
// once the game has ended, only a window still visible counts as wrong.
QString Monkey::mismatch() const
{
    if (m_game.ended())
        return m_window.isVisible() ? QStringLiteral("the window stays after the end") : QString();
    const GameState &g = m_game.state();
    for (int n = 1; n <= Board::Size; ++n) {
        const Board::Cell &cell = g.board.cell(n);
        const QLabel *l = label(Controls::cell(n));
        const QColor shown = l->palette().color(QPalette::Window);
        if (shown != (cell.closed ? QColor(Qt::black) : QColor(Qt::white)))
            return QStringLiteral("cell %1 shows the wrong colour").arg(n);
        if (l->text() != (cell.letter.isNull() ? QString() : QString(cell.letter)))
            return QStringLiteral("cell %1 shows \"%2\"").arg(n).arg(l->text());
    }
    for (int i = 1; i <= Alphabet::Size; ++i) {
        if (m_window.control(Controls::letterButton(i))->isEnabled() == g.LetterUsed(i))
            return QStringLiteral("letter button %1 disagrees with the rules").arg(i);
    }
    const Control scores[] = {Control::PlayerScore, Control::P2score, Control::P3score};
    for (int p = 1; p <= 3; ++p) {
        const QString text = label(scores[p - 1])->text();
        // A score of 0 may also show as "Сникерс".
        if (text != QString::number(g.score(p)) && !(text == QStringLiteral("Сникерс") && g.score(p) == 0))
            return QStringLiteral("score %1 shows \"%2\" for %3").arg(p).arg(text).arg(g.score(p));
    }
    if (m_window.shownPicture(Control::Picture1)
        != (g.MouthOpen ? Controls::MouthOpenPicture : Controls::MouthClosedPicture))
        return QStringLiteral("the host's mouth disagrees with the rules");
    // Before the first spin's first step the drum shows picture 1 with DrumFrame 0.
    const bool spun = g.SpinStep != 0 || (!m_game.timerOn(Control::BarRotate) && g.SpinTarget != 0);
    // The drum is checked only once a spin has started, or has stopped with a target set.
    if (spun) {
        // DrumFrame 0 is checked against picture 16; DrumFrame 5 against picture 5.
        const Control frame = Controls::drumPicture(g.DrumFrame == 0 ? 16 : g.DrumFrame);
        if (m_window.shownPicture(Control::Baraban) != frame)
            return QStringLiteral("the drum shows another picture than the rules");
    }
    return {};
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowFollowsTheRules_data();
    void windowFollowsTheRules();
};

void TestMonkey::windowFollowsTheRules_data()
{
    QTest::addColumn<quint32>("seed");
    // Eight seeds, each its own test row.
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestMonkey::windowFollowsTheRules()
{
    QFETCH(quint32, seed);
    const QByteArray base = shippedBaseBytes();
    QVERIFY(!base.isEmpty());
    int events = 0;
    int games = 0;
    int boxes = 0;
    // Game after game, until this seed has made its share of events.
    for (quint32 round = 0; events < 5000; ++round, ++games) {
        // Each round gets its own seed: seed 3 plays games seeded 3000, 3001, and so on, so a
        // failure names a reproducible game.
        Monkey monkey(base, seed * 1000 + round);
        monkey.start();
        // The cap of 20000 events turns a game that never ends into the failure below instead of
        // an endless loop.
        while (!monkey.over() && monkey.events() < 20000) {
            monkey.act();
            // Checked after every single event, so a failure names the event that broke agreement.
            const QString wrong = monkey.mismatch();
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("seed %1 round %2 event %3: %4")
                                                     .arg(seed).arg(round).arg(monkey.events()).arg(wrong)));
        }
        QVERIFY2(monkey.over(), "a game did not end");
        QVERIFY(monkey.mismatch().isEmpty());
        events += monkey.events();
        boxes += monkey.boxes();
    }
    // Over all games at least one box must have come up, so the answering code was exercised.
    QVERIFY(boxes > 0);
    qInfo("%d events and %d boxes over %d games", events, boxes, games);
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"

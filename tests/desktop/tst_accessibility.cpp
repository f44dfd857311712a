// What assistive technology is told: a name for every control, closed cells that
// never give away their letters, open cells by their letters, scores by their
// players, and the host's every sentence.
#include "alphabet.h"
#include "studio.h"
#include "testgame.h"

#include <QAccessible>
#include <QLabel>
#include <QStringEncoder>
#include <QTest>

namespace {

QAccessibleInterface *accessible(const QWidget *w)
{
    return QAccessible::queryAccessibleInterface(const_cast<QWidget *>(w));
}

QString nameOf(const QWidget *w)
{
    return accessible(w)->text(QAccessible::Name);
}

// Everything an accessible object tells about itself, text and value included.
QStringList everythingSaidBy(const QWidget *w)
{
    QAccessibleInterface *iface = accessible(w);
    QStringList said;
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help,
                                QAccessible::Accelerator})
        said.append(iface->text(t));
    if (QAccessibleTextInterface *text = iface->textInterface())
        said.append(text->text(0, text->characterCount()));
    if (QAccessibleValueInterface *value = iface->valueInterface())
        said.append(value->currentValue().toString());
    if (QAccessibleImageInterface *image = iface->imageInterface())
        said.append(image->imageDescription());
    return said;
}

// Passes every call of the game on to the window and notes, after each call on a
// cell, everything the cells tell: the game writes a hidden letter before it blacks
// the cell out, and not even that moment may give the letter away.
class WatchingScreen : public Screen
{
public:
    explicit WatchingScreen(MainWindow &window)
        : m_window(window)
    {
    }

    void setCaption(Control c, const QString &text) override
    {
        m_window.setCaption(c, text);
        note(c);
    }
    void setBackColour(Control cell, CellColour colour) override
    {
        m_window.setBackColour(cell, colour);
        note(cell);
    }
    void setEnabled(Control c, bool enabled) override { m_window.setEnabled(c, enabled); }
    void setVisible(Control c, bool visible) override { m_window.setVisible(c, visible); }
    void setPicture(Control box, Control stored) override { m_window.setPicture(box, stored); }
    void playCue(Cue cue) override { m_window.playCue(cue); }
    void messageBox(const QString &text) override { m_window.messageBox(text); }
    QString inputBox(const QString &prompt) override { return m_window.inputBox(prompt); }
    void closeWindow(int status) override { m_window.closeWindow(status); }

    QStringList told;

private:
    void note(Control c)
    {
        if (Controls::cellNumber(c))
            told.append(Controls::name(c) + u'=' + everythingSaidBy(m_window.control(c)).join(u'|'));
    }

    MainWindow &m_window;
};

struct Fixture {
    explicit Fixture(const QString &word = QStringLiteral("КОШКА"))
        : studio(WordBase::fromBytes(QStringEncoder("windows-1251").encode("ЖИВОТНОЕ " + word + "\r\n")), 1,
                 [this](MainWindow &w) {
                     auto watching = std::make_unique<WatchingScreen>(w);
                     watcher = watching.get();
                     return watching;
                 })
    {
    }
    WatchingScreen *watcher = nullptr;
    Studio studio;
    MainWindow &window = studio.window();
    Game &game = studio.game();
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyControlHasAName();
    void namesControls_data();
    void namesControls();
    void closedCellsGiveNothingAway();
    void openCellsSayTheirLetters();
    void namesTheHostBySentence();
};

void TestAccessibility::everyControlHasAName()
{
    Fixture f;
    f.game.Form_Load();
    int named = 0;
    for (int i = 0; i < int(Control::Count); ++i) {
        const Control c = Control(i);
        if (c > Control::Picture1) // the stored pictures and the timers are no widgets
            break;
        const QWidget *w = f.window.control(c);
        QVERIFY2(w, qPrintable(Controls::name(c)));
        QVERIFY2(!nameOf(w).trimmed().isEmpty(), qPrintable(Controls::name(c)));
        ++named;
    }
    QCOMPARE(named, 62);
}

void TestAccessibility::namesControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption"); // set before reading the name; empty: as built
    QTest::addColumn<QString>("name");
    QTest::newRow("spin") << "Command1" << "" << "Вращать Барабан";
    QTest::newRow("say the word") << "Command2" << "" << "Сказать слово";
    QTest::newRow("prize") << "Command3" << "" << "Приз!";
    QTest::newRow("play on") << "Command4" << "" << "Играем";
    QTest::newRow("panel") << "Frame1" << "" << "Назовите букву";
    QTest::newRow("А") << "LetterA" << "" << "Буква А";
    QTest::newRow("Й, shown small") << "LetterIkr" << "" << "Буква Й";
    QTest::newRow("Я") << "LetterYa" << "" << "Буква Я";
    QTest::newRow("drum") << "Baraban" << "" << "Барабан";
    QTest::newRow("host") << "Picture1" << "" << "Ведущий";
    QTest::newRow("host silent") << "OrvoWords" << "" << "Ведущий молчит";
    QTest::newRow("theme") << "Label15" << "Тема игры: ЖИВОТНОЕ " << "Тема игры: ЖИВОТНОЕ ";
    QTest::newRow("second player") << "Label18" << "" << "Второй игрок";
    QTest::newRow("third player") << "Label17" << "" << "Третий игрок";
    QTest::newRow("human's score") << "PlayerScore" << "120" << "Очки первого игрока: 120";
    QTest::newRow("second score") << "P2score" << "-5" << "Очки второго игрока: -5";
    QTest::newRow("third score") << "P3score" << "0" << "Очки третьего игрока: 0";
    QTest::newRow("score before the first") << "P3score" << "" << "Очки третьего игрока: Сникерс";
}

void TestAccessibility::namesControls()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    Fixture f;
    QWidget *w = f.window.findChild<QWidget *>(control);
    QVERIFY(w);
    if (!caption.isEmpty()) {
        for (int i = 0; i < int(Control::Count); ++i) {
            if (Controls::name(Control(i)) == control)
                f.window.setCaption(Control(i), caption);
        }
    }
    QCOMPARE(nameOf(w), name);
}

// Two words with a different letter in every place: whatever a closed cell tells,
// at any moment while the word is laid out, is the same for both.
void TestAccessibility::closedCellsGiveNothingAway()
{
    auto layOut = [](const QString &word, QList<QStringList> *cells, QStringList *told) {
        Fixture f(word);
        f.game.Form_Load();
        for (int n = 1; n <= 14; ++n)
            cells->append(everythingSaidBy(f.window.control(Controls::cell(n))));
        *told = f.watcher->told;
        // The captions do hold the letters: what is told must not come from them.
        QCOMPARE(static_cast<QLabel *>(f.window.control(Controls::cell(5)))->text(), word.left(1));
    };
    QList<QStringList> cat, giraffe;
    QStringList toldCat, toldGiraffe;
    layOut("КОШКА", &cat, &toldCat);
    layOut("ЖИРАФ", &giraffe, &toldGiraffe);
    QCOMPARE(cat, giraffe);
    QVERIFY(toldCat.size() >= 14 * 2 + 5 * 2);
    QCOMPARE(toldCat, toldGiraffe);
    for (int n = 5; n <= 9; ++n)
        QCOMPARE(cat[n - 1].front(), QStringLiteral("Клетка %1: закрыта").arg(n));
    QCOMPARE(cat[0].front(), "Клетка 1: пустая");
    QCOMPARE(cat[13].front(), "Клетка 14: пустая");
}

void TestAccessibility::openCellsSayTheirLetters()
{
    Fixture f;
    f.game.Form_Load();
    GameStateAccess::pressLetter(f.game, Alphabet::indexOf(QChar(u'К')));
    QStringList names;
    for (int n = 5; n <= 9; ++n)
        names.append(nameOf(f.window.control(Controls::cell(n))));
    QCOMPARE(names, (QStringList{"Клетка 5: буква К", "Клетка 6: закрыта", "Клетка 7: закрыта",
                                 "Клетка 8: буква К", "Клетка 9: закрыта"}));
}

// Each sentence becomes the name of the host's label; assistive technology hears
// the change (checked over AT-SPI by accessibility_tree.py).
void TestAccessibility::namesTheHostBySentence()
{
    Fixture f;
    const QWidget *host = f.window.control(Control::OrvoWords);
    f.game.Form_Load();
    QCOMPARE(nameOf(host), "Добро пожаловать на Вертиград!");
    GameStateAccess::pressLetter(f.game, Alphabet::indexOf(QChar(u'Я')));
    QCOMPARE(nameOf(host), "Нет такой буквы, переход хода");
    QCOMPARE(accessible(host)->text(QAccessible::Description), "Слова ведущего");
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

// The keyboard focus a sighted player sees: the focused control wears a mark along
// its edge that the same control without the focus lacks; inside it nothing changes,
// so a button keeps its caption and a closed cell keeps its letter black on black.
#include "alphabet.h"
#include "sectors.h"
#include "studiolook.h"
#include "testgame.h"
#include "windowgame.h"

#include <QAbstractButton>
#include <QTest>
#include <QTimer>

namespace {

struct Fixture : WindowGame {
    Fixture() { loadAndShow(); }

    // The turn cycle runs on its real timers until the human may spin; the drum then
    // stops on a sector of this kind at once, hurried.
    bool humanSpinsTo(Sectors::Kind kind)
    {
        QWidget *spin = window.control(Control::Command1);
        if (!QTest::qWaitFor([spin] { return spin->isEnabled(); }, 30000))
            return false;
        static_cast<QAbstractButton *>(spin)->click();
        GameStateAccess::of(game).SpinTarget = qint16(sectorOf(kind));
        window.hurry();
        return !game.timerOn(Control::BarRotate);
    }

    // Tab, the player's way, round the window until the control has the focus.
    bool tabTo(QWidget *w)
    {
        for (int press = 0; press < 60 && window.focusWidget() != w; ++press)
            QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Tab);
        return w->hasFocus();
    }

    static int sectorOf(Sectors::Kind kind)
    {
        for (int k = 1; k <= Sectors::Count; ++k) {
            if (Sectors::sector(k).kind == kind)
                return k;
        }
        return 0;
    }
};

// The control as the window draws it now, in device pixels.
QImage look(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestFocusMark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void marksTheFocusedControl_data();
    void marksTheFocusedControl();
};

void TestFocusMark::marksTheFocusedControl_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<bool>("spins");
    QTest::addColumn<int>("sector"); // the kind the drum stops on, if the human spins

    using Kind = Sectors::Kind;
    // ....КОШКА.....: cell 5 is closed.
    QTest::newRow("closed cell on the Plus sector") << int(Controls::cell(5)) << true << int(Kind::Plus);
    QTest::newRow("Сказать слово") << int(Control::Command2) << false << 0;
    QTest::newRow("Приз!") << int(Control::Command3) << true << int(Kind::Prize);
    // The widest capital on the smallest button.
    QTest::newRow("letter Ж") << int(Controls::letterButton(Alphabet::indexOf(QChar(u'Ж')))) << true
                              << int(Kind::Points);
}

void TestFocusMark::marksTheFocusedControl()
{
    QFETCH(int, control);
    QFETCH(bool, spins);
    QFETCH(int, sector);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    if (spins)
        QVERIFY(f.humanSpinsTo(Sectors::Kind(sector)));
    else
        QTRY_VERIFY_WITH_TIMEOUT(f.window.control(Control::Command1)->isEnabled(), 30000);
    // The turn cycle would hand the controls over while they are looked at.
    GameStateAccess::switchTimer(f.game, Control::Timer1, false);

    QWidget *w = f.window.control(Control(control));
    QVERIFY(w->isVisible() && w->isEnabled());
    const bool cell = Controls::cellNumber(Control(control)) != 0;
    if (cell)
        QCOMPARE(w->palette().color(QPalette::Window), QColor(Qt::black));
    const QImage plain = look(w);
    QVERIFY(f.tabTo(w));
    const QImage marked = look(w);
    QCOMPARE(marked.size(), plain.size());

    const int mark = qRound(StudioLook::FocusMarkWidth * marked.devicePixelRatio());
    const QRect face = marked.rect();
    const QRect inside = face.adjusted(mark, mark, -mark, -mark);
    // The mark runs along all four sides: most of its inner line is new, the rest
    // being where a caption crosses it.
    const QRect line = face.adjusted(mark - 1, mark - 1, 1 - mark, 1 - mark);
    const struct {
        const char *side;
        QPoint from, step;
        int length;
    } sides[] = {{"top", line.topLeft(), {1, 0}, line.width()},
                 {"bottom", line.bottomLeft(), {1, 0}, line.width()},
                 {"left", line.topLeft(), {0, 1}, line.height()},
                 {"right", line.topRight(), {0, 1}, line.height()}};
    for (const auto &side : sides) {
        int changed = 0;
        for (int i = 0; i < side.length; ++i) {
            const QPoint at = side.from + i * side.step;
            changed += marked.pixel(at) != plain.pixel(at);
        }
        QVERIFY2(2 * changed > side.length, side.side);
    }
    // Inside the mark nothing changes; on a cell the letter shows nowhere, not even
    // where it crosses the mark's band.
    const int edge = qRound(marked.devicePixelRatio());
    const QRect band = face.adjusted(edge, edge, -edge, -edge);
    const QRgb bandColour = marked.pixel(band.topLeft());
    for (int y = 0; y <= face.bottom(); ++y) {
        for (int x = 0; x <= face.right(); ++x) {
            if (inside.contains(x, y)) {
                QCOMPARE(marked.pixel(x, y), plain.pixel(x, y));
                if (cell)
                    QCOMPARE(marked.pixelColor(x, y), QColor(Qt::black));
            } else if (cell && band.contains(x, y)) {
                QCOMPARE(marked.pixel(x, y), bandColour);
            }
        }
    }
}

QTEST_MAIN(TestFocusMark)
#include "tst_focusmark.moc"

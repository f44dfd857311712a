// The studio window: every control with its name, place, caption and start-up
// state, the modal boxes, and the timers behind them.
#include "drumpainter.h"
#include "picturelist.h"
#include "rawpicture.h"
#include "sectors.h"
#include "windowgame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

using Fixture = WindowGame;

// Reads the colour a widget fills its background with, so a test can check a label's backdrop
// without grabbing pixels.
QColor backOf(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

// Runs check on the modal box the next call opens, then closes the box with button.
void whenModalOpens(std::function<void(QWidget *)> check)
{
    // A zero-delay single shot fires on the first pass of whatever event loop runs next, which
    // here is the modal box's own loop, so this call must come before the call that opens the box.
    // The check has to close the box itself, or that call never returns. If no modal widget is
    // active, QVERIFY returns from the lambda only, and check is not run.
    QTimer::singleShot(0, [check] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        check(box);
    });
}

} // namespace

// Each slot builds its own Fixture, so no window state carries over from one slot to the next.
class TestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hasEveryControlByName();
    void placesControls_data();
    void placesControls();
    void laysOutCellsAndLetters();
    void usesTheDesignFonts();
    void windowIsFixedAndTitled();
    void startsInTheWaitingState();
    void tabsThroughButtonsInDesignOrder();
    void wakesTheGameWithOneTimer();
    void holdsEveryStoredPicture();
    void showsEveryDrumPictureAsDrawn_data();
    void showsEveryDrumPictureAsDrawn();
    void messageBoxHasOnlyOk();
    void inputBoxCanBeCancelled();
    void spinsInTheRealEventLoop();
    void centresTheThemeOnTheOuterWidthInEveryTour();
};

void TestWindow::hasEveryControlByName()
{
    Fixture f;
    int found = 0;
    // Starts one past Form1, because the window itself is checked by object name at the end, and
    // runs up to Count, not including it; 82 is the number of controls in that range.
    for (int i = int(Control::Form1) + 1; i < int(Control::Count); ++i) {
        const Control c = Control(i);
        const QString name = Controls::name(c);
        const QList<QObject *> matches = f.window.findChildren<QObject *>(name);
        // The timers are the game's own, kept by its clock, not objects of the window.
        const bool timer = std::find(Controls::Timers.begin(), Controls::Timers.end(), c) != Controls::Timers.end();
        // A control that is not a timer must match exactly one object, so both a missing control
        // and a duplicated name fail here, with the name in the message.
        QVERIFY2(matches.size() == (timer ? 0 : 1), qPrintable(name));
        if (timer)
            QCOMPARE(f.game.timerInterval(c), Controls::timerDesign(c).intervalMs);
        ++found;
    }
    QCOMPARE(found, 82);
    QCOMPARE(f.window.objectName(), QStringLiteral("Form1"));
    // Checks nesting as well as names: the host's words sit inside Picture1, and the letter
    // buttons sit inside Frame1.
    QCOMPARE(f.window.findChild<QWidget *>(QStringLiteral("OrvoWords"))->parentWidget()->objectName(),
             QStringLiteral("Picture1"));
    QCOMPARE(f.window.findChild<QWidget *>(QStringLiteral("LetterA"))->parentWidget()->objectName(),
             QStringLiteral("Frame1"));
}

void TestWindow::placesControls_data()
{
    // Geometries are in the parent's coordinates. An empty caption marks a control whose text is
    // not checked as a label.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Command1") << "Command1" << QRect(24, 448, 89, 33) << QStringLiteral("Вращать Барабан");
    QTest::newRow("Command2") << "Command2" << QRect(120, 448, 89, 33) << QStringLiteral("Сказать слово");
    QTest::newRow("Command3") << "Command3" << QRect(24, 416, 89, 25) << QStringLiteral("Приз!");
    QTest::newRow("Command4") << "Command4" << QRect(120, 416, 89, 25) << QStringLiteral("Играем");
    QTest::newRow("OrvoWords") << "OrvoWords" << QRect(16, 8, 193, 33) << QString();
    QTest::newRow("Label15") << "Label15" << QRect(360, 128, 161, 17) << QStringLiteral("Тема игры");
    QTest::newRow("Label16") << "Label16" << QRect(56, 384, 33, 17) << QStringLiteral("Очки:");
    QTest::newRow("PlayerScore") << "PlayerScore" << QRect(96, 384, 49, 17) << QStringLiteral("Сникерс");
    QTest::newRow("Label18") << "Label18" << QRect(544, 216, 81, 17) << QStringLiteral("Второй игрок");
    QTest::newRow("P2score") << "P2score" << QRect(552, 192, 57, 17) << QStringLiteral("Сникерс");
    QTest::newRow("Label17") << "Label17" << QRect(120, 216, 97, 17) << QStringLiteral("Третий игрок");
    QTest::newRow("P3score") << "P3score" << QRect(136, 192, 49, 17) << QStringLiteral("Сникерс");
    QTest::newRow("Frame1") << "Frame1" << QRect(0, 488, 881, 33) << QStringLiteral("Назовите букву");
    QTest::newRow("Baraban") << "Baraban" << QRect(280, 248, 225, 177) << QString();
    QTest::newRow("Picture1") << "Picture1" << QRect(664, 208, 225, 281) << QString();
}

void TestWindow::placesControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, caption);
    Fixture f;
    const QWidget *w = f.window.findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), rect);
    // The label checks run only when a caption is given, so OrvoWords, with its empty caption,
    // skips the grey background check; its yellow is checked in usesTheDesignFonts.
    if (const auto *label = qobject_cast<const QLabel *>(w); label && !caption.isEmpty()) {
        QCOMPARE(label->text(), caption);
        QVERIFY(label->wordWrap());
        QCOMPARE(backOf(label), QColor(128, 128, 128));
    }
    // For a button, the caption is always compared, even when it is empty.
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        QCOMPARE(button->text(), caption);
    if (const auto *frame = qobject_cast<const QGroupBox *>(w))
        QCOMPARE(frame->title(), caption);
}

void TestWindow::laysOutCellsAndLetters()
{
    Fixture f;
    for (int n = 1; n <= 14; ++n) {
        const auto *cell = f.window.findChild<QLabel *>(QStringLiteral("Label%1").arg(n));
        // The cells step by 24 pixels and are 17 wide, leaving a 7-pixel gap: Label1 is at x 288
        // and Label14 at 288 + 24·13 = 600.
        QCOMPARE(cell->geometry(), QRect(288 + 24 * (n - 1), 72, 17, 17));
        QVERIFY(cell->alignment() & Qt::AlignHCenter);
        QVERIFY(cell->text().isEmpty());
    }
    // One face for each of the 32 letter buttons, in button order; the tenth face is the lowercase
    // й, which is also checked by object name below.
    const QString faces = QStringLiteral("АБВГДЕЖЗИйКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    for (int i = 1; i <= 32; ++i) {
        const auto *button = static_cast<QPushButton *>(f.window.control(Controls::letterButton(i)));
        // The buttons are placed in Frame1's coordinates, from x 64 for the first button up to 64
        // + 24·31 = 808 for the 32nd.
        QCOMPARE(button->geometry(), QRect(64 + 24 * (i - 1), 16, 17, 13));
        QCOMPARE(button->text(), QString(faces[i - 1]));
    }
    QCOMPARE(f.window.findChild<QPushButton *>(QStringLiteral("LetterIkr"))->text(), QStringLiteral("й"));
    QCOMPARE(f.window.findChild<QPushButton *>(QStringLiteral("LetterSch"))->text(), QStringLiteral("Щ"));
}

void TestWindow::usesTheDesignFonts()
{
    Fixture f;
    auto font = [&](const char *name) { return f.window.findChild<QWidget *>(QString::fromLatin1(name))->font(); };
    QCOMPARE(font("Label7").pixelSize(), 16);
    QVERIFY(font("Label7").bold());
    QCOMPARE(font("OrvoWords").pixelSize(), 13);
    QVERIFY(font("OrvoWords").bold());
    QCOMPARE(font("Label15").pixelSize(), 11);
    QVERIFY(font("Label15").bold());
    QVERIFY(font("LetterYu").bold());
    QCOMPARE(font("Command1").pixelSize(), 11);
    QVERIFY(!font("Command1").bold());
    QVERIFY(!font("P2score").bold());
    QCOMPARE(backOf(f.window.control(Control::OrvoWords)), QColor(255, 255, 0));
}

void TestWindow::windowIsFixedAndTitled()
{
    Fixture f;
    QCOMPARE(f.window.size(), QSize(894, 527));
    // The minimum size equals the maximum size, so the window cannot be resized.
    QCOMPARE(f.window.minimumSize(), f.window.maximumSize());
    QVERIFY(f.window.windowTitle().startsWith(QStringLiteral("Вертиград для Windows")));
    const Qt::WindowFlags flags = f.window.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!f.window.windowIcon().isNull());
}

void TestWindow::startsInTheWaitingState()
{
    Fixture f;
    // The waiting state is checked only after Form_Load has run.
    f.game.Form_Load();
    MainWindow &w = f.window;
    QVERIFY(w.control(Control::Frame1)->isHidden());
    QVERIFY(!w.control(Control::Command1)->isEnabled());
    QVERIFY(!w.control(Control::Command2)->isEnabled());
    QVERIFY(w.control(Control::Command3)->isHidden());
    QVERIFY(w.control(Control::Command4)->isHidden());
    QCOMPARE(static_cast<QLabel *>(w.control(Control::OrvoWords))->text(), QStringLiteral("Добро пожаловать на Вертиград!"));
    QCOMPARE(static_cast<QLabel *>(w.control(Control::Label15))->text(), QStringLiteral("Тема игры: ЖИВОТНОЕ "));
    // Label15 is centred on the 894-pixel client width: (894 − 161) / 2 = 366 with integer
    // division, not the design's x of 360.
    QCOMPARE(w.control(Control::Label15)->x(), (894 - 161) / 2);
    // Each character stands for one of the 14 cells. A dot is an open cell, which is white and
    // empty; a letter is a closed cell, which is black and shows that letter.
    const QString board = QStringLiteral("....КОШКА.....");
    for (int n = 1; n <= 14; ++n) {
        const auto *cell = static_cast<QLabel *>(w.control(Controls::cell(n)));
        const bool closed = board[n - 1] != u'.';
        QCOMPARE(backOf(cell), closed ? QColor(Qt::black) : QColor(Qt::white));
        QCOMPARE(cell->text(), closed ? QString(board[n - 1]) : QString());
    }
    QCOMPARE(w.shownPicture(Control::Baraban), Controls::drumPicture(1));
    QCOMPARE(w.shownPicture(Control::Picture1), Controls::MouthClosedPicture);
}

void TestWindow::tabsThroughButtonsInDesignOrder()
{
    Fixture f;
    QStringList order;
    // Follows the focus chain from Command1 until it comes back round to Command1, and keeps only
    // push buttons, so labels and other widgets in the chain are skipped.
    QWidget *w = f.window.control(Control::Command1);
    do {
        if (qobject_cast<QPushButton *>(w))
            order.append(w->objectName());
        w = w->nextInFocusChain();
    } while (w != f.window.control(Control::Command1));
    // Every button by its design name: a misspelt name fails here too.
    QCOMPARE(order, (QStringList{"Command1", "Command2", "LetterA", "LetterB", "LetterV", "LetterG", "LetterD",
                                 "LetterZh", "LetterI", "LetterIkr", "LetterK", "LetterL", "LetterM", "LetterN",
                                 "LetterO", "LetterP", "LetterR", "LetterS", "LetterT", "LetterU", "LetterF",
                                 "LetterH", "LetterC", "LetterCh", "LetterSh", "LetterSch", "LetterTZ", "LetterY",
                                 "LetterMZ", "LetterYe", "LetterYu", "LetterYa", "LetterE", "LetterZ", "Command3",
                                 "Command4"}));
}

// The game keeps its three timers; the window has one precise timer that wakes the
// game when its next tick is due, here the greeting's first mouth movement.
void TestWindow::wakesTheGameWithOneTimer()
{
    Fixture f;
    f.loadAndShow();
    // Only direct children are counted, so timers owned by child widgets or by the game do not add
    // to the count.
    const QList<QTimer *> timers = f.window.findChildren<QTimer *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(timers.size(), 1);
    QCOMPARE(timers.front(), f.window.clockTimer());
    QCOMPARE(f.window.clockTimer()->timerType(), Qt::PreciseTimer);
    QVERIFY(f.window.clockTimer()->isActive());
    QVERIFY(f.game.nextTick());
    QCOMPARE(f.game.nextTick()->timer, Control::OrvoTalk);
    // The greeting's first mouth movement is due within 100 ms, so the clock timer must be armed
    // for no later than that.
    QVERIFY(f.window.clockTimer()->remainingTime() <= 100);
}

void TestWindow::holdsEveryStoredPicture()
{
    Fixture f;
    // Picture2 to Picture19 must exist as named objects, in addition to the pictures that are
    // looked up through Controls.
    for (int n = 2; n <= 19; ++n)
        QVERIFY(f.window.findChild<QObject *>(QStringLiteral("Picture%1").arg(n)));
    // The device-independent size divides out the pixel ratio, so the same sizes hold when the
    // test runs at scale 2.
    auto size = [&](Control stored) { return f.window.storedPicture(stored).deviceIndependentSize().toSize(); };
    for (int k = 1; k <= 16; ++k)
        QCOMPARE(size(Controls::drumPicture(k)), QSize(224, 186));
    QCOMPARE(size(Controls::MouthOpenPicture), QSize(230, 287));
    QCOMPARE(size(Controls::MouthClosedPicture), QSize(228, 285));
}

void TestWindow::showsEveryDrumPictureAsDrawn_data()
{
    QTest::addColumn<int>("picture");
    for (int k = 1; k <= 16; ++k)
        QTest::addRow("picture %d", k) << k;
}

// What the drum box shows for each picture, pixel for pixel as far as it shows it
// (the top 177 rows), against the drum painted over the studio floor as the build
// draws it. At scale 2 too: ctest runs this again as tst_window_scale2.
void TestWindow::showsEveryDrumPictureAsDrawn()
{
    QFETCH(int, picture);
    Fixture f;
    f.window.setPicture(Control::Baraban, Controls::drumPicture(picture));
    const QPixmap grabbed = f.window.control(Control::Baraban)->grab();
    const qreal ratio = grabbed.devicePixelRatio();
    const QImage shown = grabbed.toImage().convertToFormat(QImage::Format_ARGB32);
    // Loads the 2x background resource whenever the grab's pixel ratio is above 1, so the floor is
    // compared at the same resolution as the grab.
    const QImage background = RawPicture::load(Pictures::resourcePath(QStringLiteral("background"), ratio > 1));
    QVERIFY(!background.isNull());
    const QImage drawn =
        Drum::render(picture, ratio, Pictures::drumFloor(background, ratio)).convertToFormat(QImage::Format_ARGB32);

    // The drum pictures are 186 rows high, but the box is only 177, so only the rows the box shows
    // are compared. At scale 2 this region is 448 × 354.
    const QSize compared = QSize(224, 177) * ratio;
    // The grab must be exactly as tall as the compared region. It may be wider, because the box is
    // 225 pixels wide, one more than the picture.
    QVERIFY(shown.width() >= compared.width() && shown.height() == compared.height());
    // The tolerance applies to red, green and blue only; alpha is not compared.
    constexpr int Tolerance = 2; // per channel
    int differing = 0;
    QString first;
    for (int y = 0; y < compared.height(); ++y) {
        for (int x = 0; x < compared.width(); ++x) {
            const QColor a = shown.pixelColor(x, y);
            const QColor b = drawn.pixelColor(x, y);
            if (qAbs(a.red() - b.red()) <= Tolerance && qAbs(a.green() - b.green()) <= Tolerance
                && qAbs(a.blue() - b.blue()) <= Tolerance)
                continue;
            // Every differing pixel is counted, but only the first one is described in the failure
            // message.
            if (differing++ == 0)
                first = QStringLiteral("(%1, %2): shown %3, drawn %4").arg(x).arg(y).arg(a.name(), b.name());
        }
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, first %2").arg(differing).arg(first)));
}

void TestWindow::messageBoxHasOnlyOk()
{
    Fixture f;
    bool checked = false;
    // This runs inside the message box's exec loop. Clicking its single button closes the box,
    // which lets messageBox return.
    whenModalOpens([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("VertigradForWindows"));
        QCOMPARE(box->text(), QStringLiteral("Проверка"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().front()), QMessageBox::Ok);
        checked = true;
        box->buttons().front()->click();
    });
    f.window.messageBox(QStringLiteral("Проверка"));
    // The flag shows that the check really ran while the box was open, and did not silently skip
    // it.
    QVERIFY(checked);
}

void TestWindow::inputBoxCanBeCancelled()
{
    Fixture f;
    // Both passes type the same word, so only the accepted pass may return it; the rejected pass
    // must return an empty string.
    for (bool cancel : {true, false}) {
        whenModalOpens([cancel](QWidget *w) {
            auto *dialog = qobject_cast<QInputDialog *>(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("VertigradForWindows"));
            QCOMPARE(dialog->labelText(), QStringLiteral("Введите слово"));
            QVERIFY(dialog->textValue().isEmpty());
            const auto *buttons = dialog->findChild<QDialogButtonBox *>();
            QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
            dialog->setTextValue(QStringLiteral("КОШКА"));
            if (cancel)
                dialog->reject();
            else
                dialog->accept();
        });
        QCOMPARE(f.window.inputBox(QStringLiteral("Введите слово")), cancel ? QString() : QStringLiteral("КОШКА"));
    }
}

// The real timers: the turn cycle hands over the buttons, a click spins the drum
// through its passes, and it stops on the drawn sector with that sector's outcome.
// The waits are generous (they end as soon as their condition holds): a loaded CI
// machine may run the timers late.
void TestWindow::spinsInTheRealEventLoop()
{
    Fixture f;
    f.game.Form_Load();
    f.window.show();
    auto *spin = static_cast<QPushButton *>(f.window.control(Control::Command1));
    const auto *host = static_cast<QLabel *>(f.window.control(Control::OrvoWords));
    // Waits up to 30 s for the turn cycle to reach the first player's prompt and enable the spin
    // button.
    QTRY_COMPARE_WITH_TIMEOUT(host->text(), QStringLiteral("Первый игрок, вращайте барабан"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(spin->isEnabled(), 30000);
    QTest::mouseClick(spin, Qt::LeftButton);
    // Straight after the click, both the spin button and the say button are disabled, before any
    // timer tick has run.
    QVERIFY(!spin->isEnabled());
    QVERIFY(!f.window.control(Control::Command2)->isEnabled());
    QVERIFY(f.game.timerOn(Control::BarRotate));
    // The drum is given up to 60 s to run through its passes, until its rotation timer turns
    // itself off.
    QTRY_VERIFY_WITH_TIMEOUT(!f.game.timerOn(Control::BarRotate), 60000);

    // SpinTarget is the sector the drum stopped on. The picture shown and the host's sentence must
    // both belong to that sector.
    const int sector = f.game.state().SpinTarget;
    QCOMPARE(f.window.shownPicture(Control::Baraban), Controls::drumPicture(sector));
    QCOMPARE(host->text(), Sectors::sentence(sector));
    QCOMPARE(f.game.timerInterval(Control::BarRotate), 300);
}

// The first tour is laid out before the window has its frame; once shown, the theme
// moves to the middle of the outer width, and the next tours put it in the same place.
// The offscreen platform gives a shown window a frame of its own.
void TestWindow::centresTheThemeOnTheOuterWidthInEveryTour()
{
    // A base with a single record, theme ЖИВОТНОЕ and word КОШКА, with a CRLF line end, so that
    // every tour deals the same word.
    Fixture f(QStringLiteral("ЖИВОТНОЕ КОШКА\r\n"));
    f.game.Form_Load();
    const QWidget *theme = f.window.control(Control::Label15);
    QCOMPARE(theme->x(), (894 - 161) / 2);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const int outer = f.window.frameGeometry().width();
    if (outer == 894)
        QSKIP("this platform gives the window no frame");
    const int centred = (outer - 161) / 2;
    // QTRY is used because the label moves only after the frame geometry arrives through events
    // once the window is shown.
    QTRY_COMPARE(theme->x(), centred);

    // Each right word leads to the next tour: the input box, then two messages.
    QTimer answerer;
    // The timer has an interval of zero, so it fires on every pass of the event loop, including
    // the loops of modal boxes. Each time, it answers an input box with the right word or clicks
    // OK on a message box.
    QObject::connect(&answerer, &QTimer::timeout, [] {
        if (auto *input = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            input->setTextValue(QStringLiteral("КОШКА"));
            input->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            box->button(QMessageBox::Ok)->click();
        }
    });
    answerer.start(0);
    // Waits until the first tour has passed through its opening boxes and the game is waiting for
    // a spin or a word.
    QTRY_COMPARE_WITH_TIMEOUT(f.game.moment(), Moment::SpinOrSay, 30000);
    for (int tour = 2; tour <= 3; ++tour) {
        // Each call opens the input box that the answerer fills in. The theme's position is then
        // compared without QTRY, so it must already be set when the call returns.
        QCOMPARE(f.game.Command2_Click(), Game::Handled::Accepted);
        QCOMPARE(f.game.state().Tour, tour);
        QCOMPARE(theme->x(), centred);
    }
}

// Builds a QApplication and runs the private slots in the order they are declared.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"

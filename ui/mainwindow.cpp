// Form1 as the game sees it: the Screen operations on the widgets, the modal boxes,
// and the events of the controls handed to the game.
#include "mainwindow.h"

#include "accessiblenames.h"
#include "alphabet.h"
#include "clicklabel.h"
#include "controltable.h"
#include "game.h"
#include "keyboardplay.h"
#include "picturebox.h"
#include "picturestore.h"
#include "studiolook.h"
#include "studiosound.h"
#include "texts.h"
#include "timeline.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <vector>

// Game timers must not run behind a modal box: a computer player's turn would go
// on under it. The host's mouth may go on moving.
class MainWindow::ModalPause
{
public:
    explicit ModalPause(MainWindow *w)
    {
        for (Control t : {Control::Timer1, Control::BarRotate}) {
            QTimer *timer = w->timer(t);
            if (timer->isActive()) {
                timer->stop();
                m_paused.push_back(timer);
            }
        }
    }
    ~ModalPause()
    {
        for (QTimer *timer : m_paused)
            timer->start();
    }

private:
    std::vector<QTimer *> m_paused;
};

MainWindow::MainWindow(Game &game)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
    , m_game(game)
{
    setObjectName(Controls::name(Control::Form1));
    setWindowTitle(windowTitleText());
    setFixedSize(ControlTable::ClientSize);
    setFont(StudioLook::fontOf(ControlTable::Font::Default));
    setPalette(StudioLook::consolePalette());
    m_pictures = new PictureStore(this);
    m_widgets = ControlFactory::buildWidgets(this, *m_pictures);
    m_timers = ControlFactory::buildTimers(this);
    connectEvents();
    m_keyboard = new KeyboardPlay(*this, m_game);
    m_sound = new StudioSound(*this);
    setWindowIcon(m_pictures->icon());
    // Picture1 shows the host with his mouth closed from the start.
    pictureBox(Control::Picture1)->setPicture(Controls::MouthClosedPicture);
}

MainWindow::~MainWindow() = default;

QString MainWindow::windowTitleText()
{
    return QStringLiteral("Вертиград для Windows — телевизионная игра в слова, версия %1")
        .arg(QStringLiteral(PROJECT_VERSION));
}

void MainWindow::connectEvents()
{
    const auto button = [this](Control c) { return static_cast<QAbstractButton *>(control(c)); };
    connect(button(Control::Command1), &QAbstractButton::clicked, this, [this] { m_game.Command1_Click(); });
    connect(button(Control::Command2), &QAbstractButton::clicked, this, [this] { m_game.Command2_Click(); });
    connect(button(Control::Command3), &QAbstractButton::clicked, this, [this] { m_game.Command3_Click(); });
    connect(button(Control::Command4), &QAbstractButton::clicked, this, [this] { m_game.Command4_Click(); });
    for (int i = 1; i <= Alphabet::Size; ++i)
        connect(button(Controls::letterButton(i)), &QAbstractButton::clicked, this, [this, i] { m_game.Letter_Click(i); });
    for (int n = 1; n <= Controls::CellCount; ++n) {
        auto *cell = static_cast<ClickLabel *>(control(Controls::cell(n)));
        connect(cell, &ClickLabel::clicked, this, [this, n] { m_game.Label_Click(n); });
        if (n == 1)
            connect(cell, &ClickLabel::doubleClicked, this, [this] { m_game.Label1_DblClick(); });
    }
    for (Control t : Controls::Timers) {
        QTimer *qtimer = timer(t);
        connect(qtimer, &QTimer::timeout, this, [this, t, qtimer] {
            // Restarted after a hurry, a timer first ticks after what it had left, then
            // at the rules' interval again.
            if (qtimer->interval() != m_game.timerInterval(t))
                qtimer->setInterval(m_game.timerInterval(t));
            if (!m_closed)
                m_game.timerTick(t);
        });
    }
    // A click on the drum hurries the game, as Escape does.
    QWidget *drum = control(Control::Baraban);
    drum->installEventFilter(this);
    drum->setToolTip(AccessibleNames::description(Control::Baraban));
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == control(Control::Baraban) && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        hurry();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The game's timers move to a clock of their own, with what each had left; the game
// runs on it; then each real timer takes up what its timer has left there.
void MainWindow::hurry()
{
    if (m_closed || m_hurrying || m_game.waitsForHuman())
        return;
    Timeline clock;
    for (Control t : Controls::Timers) {
        QTimer *qtimer = timer(t);
        clock.switchOn(t, false);
        clock.setInterval(t, m_game.timerInterval(t));
        if (qtimer->isActive()) {
            clock.switchOn(t, true);
            clock.setRemaining(t, qtimer->remainingTime());
        }
        qtimer->stop();
    }
    m_hurrying = &clock;
    m_boxOpenedWhileHurrying = false;
    m_game.hurry(clock, [this] { return m_boxOpenedWhileHurrying; });
    m_hurrying = nullptr;
    if (m_closed)
        return;
    for (Control t : Controls::Timers) {
        if (clock.isOn(t))
            timer(t)->start(int(qMax<qint64>(0, clock.remaining(t))));
    }
}

QTimer *MainWindow::timer(Control t) const
{
    return m_timers[Controls::timerSlot(t)];
}

QImage MainWindow::storedPicture(Control picture) const
{
    return m_pictures->stored(picture);
}

Control MainWindow::shownPicture(Control box) const
{
    return pictureBox(box)->picture();
}

PictureBox *MainWindow::pictureBox(Control box) const
{
    return static_cast<PictureBox *>(m_widgets[int(box)]);
}

QLabel *MainWindow::label(Control c) const
{
    return static_cast<QLabel *>(m_widgets[int(c)]);
}

// The window manager gives the window its frame only once it is shown, after the
// first tour was laid out: the theme is centred again on the outer width it has.
bool MainWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) && !m_closed
        && m_themeCentredOn != 0 && frameGeometry().width() != m_themeCentredOn)
        centreTheme();
    return handled;
}

// The label keeps its design width, so its text starts at the box's left edge.
void MainWindow::centreTheme()
{
    QWidget *theme = control(Control::Label15);
    m_themeCentredOn = frameGeometry().width();
    theme->move((m_themeCentredOn - theme->width()) / 2, theme->y());
}

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, m_pictures->background());
}

bool MainWindow::focusNextPrevChild(bool next)
{
    m_keyboard->letClosedCellsTakeFocus();
    return QWidget::focusNextPrevChild(next);
}

// A cell is named by the board's state, never by its caption, which holds the hidden
// letter of a closed cell.
void MainWindow::refreshAccessibleName(Control c)
{
    using AccessibleNames::CellState;
    CellState cellState = CellState::Blank;
    if (const int n = Controls::cellNumber(c)) {
        const Board::Cell &cell = m_game.state().board.cell(n);
        cellState = cell.letter.isNull() ? CellState::Blank : cell.closed ? CellState::Closed : CellState::Open;
    }
    control(c)->setAccessibleName(AccessibleNames::of(c, label(c)->text(), cellState));
}

void MainWindow::setCaption(Control c, const QString &text)
{
    label(c)->setText(text);
    refreshAccessibleName(c);
    if (c == Control::Label15)
        centreTheme();
}

void MainWindow::setBackColour(Control cell, CellColour colour)
{
    StudioLook::setBack(control(cell), colour == CellColour::Black ? Qt::black : Qt::white);
    refreshAccessibleName(cell);
    m_keyboard->letClosedCellsTakeFocus();
}

void MainWindow::setEnabled(Control button, bool enabled)
{
    control(button)->setEnabled(enabled);
}

void MainWindow::setVisible(Control c, bool visible)
{
    QWidget *w = control(c);
    // Qt leaves the focus on a hidden button when nothing else takes it, and the
    // button would still answer Space.
    if (!visible && focusWidget() && (focusWidget() == w || w->isAncestorOf(focusWidget())))
        focusWidget()->clearFocus();
    w->setVisible(visible);
}

void MainWindow::setTimerOn(Control t, bool on)
{
    if (m_hurrying)
        m_hurrying->switchOn(t, on);
    else if (on)
        timer(t)->start();
    else
        timer(t)->stop();
}

void MainWindow::setTimerInterval(Control t, int ms)
{
    if (m_hurrying)
        m_hurrying->setInterval(t, ms);
    // A stopped timer keeps it for when it is switched on.
    timer(t)->setInterval(ms);
}

// Only the box's next paint unpacks the picture: a run of steps costs the last.
void MainWindow::setPicture(Control box, Control stored)
{
    pictureBox(box)->setPicture(stored);
}

void MainWindow::playCue(Cue cue)
{
    m_sound->play(cue);
}

void MainWindow::messageBox(const QString &text)
{
    m_boxOpenedWhileHurrying = m_hurrying != nullptr;
    ModalPause pause(this);
    QMessageBox box(QMessageBox::NoIcon, Texts::text(Texts::ProgramTitle), text, QMessageBox::Ok, this);
    box.exec();
}

QString MainWindow::inputBox(const QString &prompt)
{
    m_boxOpenedWhileHurrying = m_hurrying != nullptr;
    ModalPause pause(this);
    QInputDialog dialog(this);
    dialog.setWindowTitle(Texts::text(Texts::ProgramTitle));
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

void MainWindow::closeWindow(int exitStatus)
{
    m_closed = true;
    for (QTimer *t : m_timers)
        t->stop();
    hide();
    Q_EMIT closed(exitStatus);
}

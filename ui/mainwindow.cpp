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

#include <QAbstractButton>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <limits>
#include <utility>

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
    // The game's time runs from the window's creation; the drum's steps want it exact.
    m_clock = new QTimer(this);
    m_clock->setObjectName(QStringLiteral("gameClock"));
    m_clock->setSingleShot(true);
    m_clock->setTimerType(Qt::PreciseTimer);
    m_sinceCreated.start();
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
    const auto onClick = [this, button](Control c, std::function<void()> event) {
        connect(button(c), &QAbstractButton::clicked, this, [this, event] { deliver(event); });
    };
    onClick(Control::Command1, [this] { m_game.Command1_Click(); });
    onClick(Control::Command2, [this] { m_game.Command2_Click(); });
    onClick(Control::Command3, [this] { m_game.Command3_Click(); });
    onClick(Control::Command4, [this] { m_game.Command4_Click(); });
    for (int i = 1; i <= Alphabet::Size; ++i)
        onClick(Controls::letterButton(i), [this, i] { m_game.Letter_Click(i); });
    for (int n = 1; n <= Controls::CellCount; ++n) {
        auto *cell = static_cast<ClickLabel *>(control(Controls::cell(n)));
        connect(cell, &ClickLabel::clicked, this, [this, n] { deliver([this, n] { m_game.Label_Click(n); }); });
        if (n == 1)
            connect(cell, &ClickLabel::doubleClicked, this, [this] { deliver([this] { m_game.Label1_DblClick(); }); });
    }
    connect(m_clock, &QTimer::timeout, this, &MainWindow::tellTime);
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

void MainWindow::hurry()
{
    deliver([this] { m_game.hurry(); });
}

void MainWindow::deliver(const std::function<void()> &event)
{
    if (m_closed)
        return;
    tellTime();
    event();
    armClock();
}

void MainWindow::tellTime()
{
    if (m_closed)
        return;
    const qint64 now = m_sinceCreated.elapsed();
    const qint64 passed = now - std::exchange(m_toldMs, now);
    m_game.advance(passed);
    armClock();
}

void MainWindow::armClock()
{
    const std::optional<GameClock::Next> next = m_closed ? std::nullopt : m_game.nextTick();
    if (next)
        m_clock->start(int(qMin<qint64>(next->inMs, std::numeric_limits<int>::max())));
    else
        m_clock->stop();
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

// The game's time runs from the window's creation: shown, the window catches up
// with it and sets the clock.
void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tellTime();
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
    QPainter(this).drawImage(0, 0, m_pictures->background());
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

// Only the box's next paint unpacks the picture: a run of steps costs the last.
void MainWindow::setPicture(Control box, Control stored)
{
    pictureBox(box)->setPicture(stored);
}

void MainWindow::playCue(Cue cue)
{
    m_sound->play(cue);
}

// Behind a box only the host's mouth is due: the clock is set for it, and the time
// up to the box's closing goes by behind it.
void MainWindow::messageBox(const QString &text)
{
    armClock();
    QMessageBox box(QMessageBox::NoIcon, Texts::text(Texts::ProgramTitle), text, QMessageBox::Ok, this);
    box.exec();
    tellTime();
}

QString MainWindow::inputBox(const QString &prompt)
{
    armClock();
    QInputDialog dialog(this);
    dialog.setWindowTitle(Texts::text(Texts::ProgramTitle));
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    const bool answered = dialog.exec() == QDialog::Accepted;
    tellTime();
    return answered ? dialog.textValue() : QString();
}

void MainWindow::closeWindow(int exitStatus)
{
    m_closed = true;
    m_clock->stop();
    hide();
    Q_EMIT closed(exitStatus);
}

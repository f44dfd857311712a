#include "mainwindow.h"

#include "accessiblenames.h"
#include "classicbutton.h"
#include "clicklabel.h"
#include "controltable.h"
#include "game.h"
#include "keyboardletters.h"
#include "picturestore.h"
#include "texts.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using ControlTable::Colour;
using ControlTable::Font;
using ControlTable::Kind;

constexpr QSize ClientSize(894, 527);

// Where the desktop has no classic colour table: these stand for its system colours.
QColor colourOf(Colour colour)
{
    switch (colour) {
    case Colour::Workspace: return QColor(128, 128, 128);
    case Colour::WindowBackground: return Qt::white;
    case Colour::ButtonFace: return QColor(192, 192, 192);
    case Colour::Yellow: return QColor(255, 255, 0);
    case Colour::None: break;
    }
    return {};
}

// The design's 8.25, 9.75 and 12 pt at 96 dpi, in pixels so the layout never
// depends on the desktop's dpi.
QFont fontOf(Font font)
{
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    f.setStyleHint(QFont::SansSerif);
    switch (font) {
    case Font::Default: f.setPixelSize(11); break;
    case Font::Bold8: f.setPixelSize(11), f.setBold(true); break;
    case Font::Bold10: f.setPixelSize(13), f.setBold(true); break;
    case Font::Bold12: f.setPixelSize(16), f.setBold(true); break;
    }
    return f;
}

void setBack(QWidget *w, const QColor &colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::Button, colour);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QPalette consolePalette()
{
    QPalette pal;
    pal.setColor(QPalette::Button, colourOf(Colour::ButtonFace));
    pal.setColor(QPalette::ButtonText, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Light, Qt::white);
    pal.setColor(QPalette::Dark, QColor(128, 128, 128));
    pal.setColor(QPalette::Shadow, Qt::black);
    return pal;
}

// A plain widget is a filler to assistive technology; the studio is the program's
// window (an AT-SPI frame), announced by its title.
QAccessibleInterface *studioAccessible(const QString &className, QObject *object)
{
    if (className == u"MainWindow" && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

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

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    static bool factoryInstalled = false;
    if (!std::exchange(factoryInstalled, true))
        QAccessible::installFactory(studioAccessible);
    setObjectName(Controls::name(Control::Form1));
    setWindowTitle(windowTitleText());
    setFixedSize(ClientSize);
    setFont(fontOf(Font::Default));
    setPalette(consolePalette());
    m_widgets[int(Control::Form1)] = this;
    buildControls();
    setTabOrder();
    buildTimers();
    m_pictures = new PictureStore(this);
    setWindowIcon(m_pictures->icon());
    // Picture1 shows the host with his mouth closed from the start.
    label(Control::Picture1)->setPixmap(m_pictures->stored(Controls::MouthClosedPicture));
}

MainWindow::~MainWindow() = default;

QString MainWindow::windowTitleText()
{
    return QStringLiteral("Вертиград для Windows — телевизионная игра в слова, версия %1")
        .arg(QCoreApplication::applicationVersion().isEmpty() ? QStringLiteral("1.0")
                                                              : QCoreApplication::applicationVersion());
}

void MainWindow::buildControls()
{
    for (const ControlTable::Entry &entry : ControlTable::entries()) {
        QWidget *parent = m_widgets[int(entry.parent)];
        QWidget *w = nullptr;
        switch (entry.kind) {
        case Kind::Button:
        case Kind::LetterButton: {
            auto *button = new ClassicButton(entry.caption, parent);
            button->setPalette(consolePalette());
            if (entry.kind == Kind::LetterButton) {
                const int index = Controls::letterIndex(entry.id);
                connect(button, &QPushButton::clicked, this, [this, index] { m_game->Letter_Click(index); });
            } else {
                connect(button, &QPushButton::clicked, this, [this, id = entry.id] {
                    switch (id) {
                    case Control::Command1: m_game->Command1_Click(); break;
                    case Control::Command2: m_game->Command2_Click(); break;
                    case Control::Command3: m_game->Command3_Click(); break;
                    case Control::Command4: m_game->Command4_Click(); break;
                    default: break;
                    }
                });
            }
            w = button;
            break;
        }
        case Kind::Label:
        case Kind::Cell: {
            QLabel *l = entry.kind == Kind::Cell ? new ClickLabel(entry.caption, parent) : new QLabel(entry.caption, parent);
            l->setWordWrap(true);
            l->setAlignment(entry.alignment);
            l->setTextFormat(Qt::PlainText);
            if (entry.kind == Kind::Cell) {
                const int n = Controls::cellNumber(entry.id);
                auto *cell = static_cast<ClickLabel *>(l);
                connect(cell, &ClickLabel::clicked, this, [this, n] { m_game->Label_Click(n); });
                if (n == 1)
                    connect(cell, &ClickLabel::doubleClicked, this, [this] { m_game->Label1_DblClick(); });
            }
            w = l;
            break;
        }
        case Kind::Frame:
            w = new QGroupBox(entry.caption, parent);
            break;
        case Kind::PictureBox: {
            auto *box = new QLabel(parent);
            box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = box;
            break;
        }
        }
        w->setObjectName(Controls::name(entry.id));
        w->setGeometry(entry.rect);
        w->setFont(fontOf(entry.font));
        if (entry.back != Colour::None)
            setBack(w, colourOf(entry.back));
        // The drum's pictures carry the studio floor behind the drum; the one column
        // the picture leaves uncovered shows the floor too, not a grey seam.
        if (entry.kind == Kind::PictureBox)
            w->setAutoFillBackground(false);
        w->setProperty("tabIndex", entry.tabIndex);
        w->setAccessibleDescription(AccessibleNames::description(entry.id));
        m_widgets[int(entry.id)] = w;
        refreshAccessibleName(entry.id, entry.caption);
    }
}

// Tab moves through the controls that take focus in the order of their tab indices.
void MainWindow::setTabOrder()
{
    std::vector<const ControlTable::Entry *> focusable;
    for (const ControlTable::Entry &entry : ControlTable::entries()) {
        if (entry.kind == Kind::Button || entry.kind == Kind::LetterButton)
            focusable.push_back(&entry);
    }
    std::sort(focusable.begin(), focusable.end(),
              [](const auto *a, const auto *b) { return a->tabIndex < b->tabIndex; });
    for (size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(control(focusable[i - 1]->id), control(focusable[i]->id));
}

void MainWindow::buildTimers()
{
    for (Control id : {Control::Timer1, Control::BarRotate, Control::OrvoTalk}) {
        auto *timer = new QTimer(this);
        timer->setObjectName(Controls::name(id));
        const Controls::TimerDesign design = Controls::timerDesign(id);
        timer->setInterval(design.intervalMs);
        // The drum's slowing down is its look: keep its steps exact.
        if (id == Control::BarRotate)
            timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, id] {
            if (m_game && !m_closed)
                m_game->timerTick(id);
        });
        m_timers[int(id) - int(Control::Timer1)] = timer;
        if (design.enabled)
            timer->start();
    }
}

void MainWindow::bind(Game *game)
{
    m_game = game;
}

QTimer *MainWindow::timer(Control t) const
{
    return m_timers[int(t) - int(Control::Timer1)];
}

const QPixmap &MainWindow::storedPicture(Control picture) const
{
    return m_pictures->stored(picture);
}

QLabel *MainWindow::label(Control c) const
{
    return static_cast<QLabel *>(m_widgets[int(c)]);
}

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, m_pictures->background());
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    const QWidget *panel = control(Control::Frame1);
    const int index = event->isAutoRepeat() || !panel->isVisible()
        ? 0
        : KeyboardLetters::fromEvent(*event, KeyboardLetters::platformGivesKeycodes());
    if (!index) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The button's own click, so a disabled letter stays silent like under the mouse.
    static_cast<QAbstractButton *>(control(Controls::letterButton(index)))->click();
    event->accept();
}

void MainWindow::refreshAccessibleName(Control c, const QString &caption)
{
    if (const int n = Controls::cellNumber(c)) {
        using AccessibleNames::CellState;
        const CellState state = caption.isEmpty() ? CellState::Blank
            : m_cellOpen[n - 1]                   ? CellState::Open
                                                  : CellState::Closed;
        control(c)->setAccessibleName(AccessibleNames::cell(n, state, caption));
        return;
    }
    control(c)->setAccessibleName(AccessibleNames::of(c, caption));
}

void MainWindow::setCaption(Control c, const QString &text)
{
    label(c)->setText(text);
    if (const int n = Controls::cellNumber(c))
        m_cellOpen[n - 1] = false;
    refreshAccessibleName(c, text);
}

void MainWindow::setBackColour(Control cell, CellColour colour)
{
    setBack(control(cell), colour == CellColour::Black ? Qt::black : Qt::white);
    m_cellOpen[Controls::cellNumber(cell) - 1] = colour == CellColour::White;
    refreshAccessibleName(cell, label(cell)->text());
}

void MainWindow::setLeft(Control c, int x)
{
    control(c)->move(x, control(c)->y());
}

int MainWindow::width(Control c) const
{
    return c == Control::Form1 ? frameGeometry().width() : control(c)->width();
}

void MainWindow::setEnabled(Control button, bool enabled)
{
    control(button)->setEnabled(enabled);
}

void MainWindow::setVisible(Control c, bool visible)
{
    control(c)->setVisible(visible);
}

void MainWindow::setTimerOn(Control t, bool on)
{
    if (on)
        timer(t)->start();
    else
        timer(t)->stop();
}

void MainWindow::setTimerInterval(Control t, int ms)
{
    timer(t)->setInterval(ms);
}

void MainWindow::setPicture(Control box, Control stored)
{
    label(box)->setPixmap(m_pictures->stored(stored));
}

void MainWindow::messageBox(const QString &text)
{
    ModalPause pause(this);
    QMessageBox box(QMessageBox::NoIcon, Texts::text(Texts::ProgramTitle), text, QMessageBox::Ok, this);
    box.exec();
}

QString MainWindow::inputBox(const QString &prompt)
{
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

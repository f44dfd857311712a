#include "studio.h"

#include "heldkeys.h"

#include <QAccessibleWidget>
#include <QScreen>

#include <utility>

namespace {

// A plain widget is a filler to assistive technology; the studio is the program's
// window (an AT-SPI frame), announced by its title, and a picture box a picture.
QAccessibleInterface *studioAccessible(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == u"MainWindow")
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == u"PictureBox")
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

Studio::AccessibleRole::AccessibleRole()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(studioAccessible);
}

Studio::Studio(WordBase base, quint32 seed)
    : Studio(std::move(base), seed, {})
{
}

Studio::Studio(WordBase base, quint32 seed, const ScreenBetween &between)
    : m_base(std::move(base))
    , m_window(m_game)
    , m_between(between ? between(m_window) : nullptr)
    , m_game(m_between ? *m_between : static_cast<Screen &>(m_window), m_base, seed)
{
    new HeldKeys(&m_window);
}

Studio::~Studio() = default;

bool Studio::load()
{
    m_game.Form_Load();
    return !m_game.ended();
}

void Studio::show()
{
    if (const QScreen *screen = m_window.screen())
        m_window.move(screen->availableGeometry().center() - m_window.rect().center());
    m_window.show();
}

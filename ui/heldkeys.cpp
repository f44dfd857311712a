#include "heldkeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

// The keys that close a box, answer the word box or press a button.
constexpr Qt::Key Answering[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape};

// When a widget last became a key's target: shown (a box and all it holds), enabled
// or focused. Kept on the widget, so it goes with it.
constexpr char ReadySince[] = "heldKeysReadySince";

bool answers(int key)
{
    return std::find(std::begin(Answering), std::end(Answering), key) != std::end(Answering);
}

} // namespace

HeldKeys::HeldKeys(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::FocusIn:
    case QEvent::EnabledChange:
        stamp(watched);
        break;
    case QEvent::ApplicationStateChange:
        // Keys released while another program had the keyboard sent us no release.
        if (static_cast<QApplicationStateChangeEvent *>(event)->applicationState() != Qt::ApplicationActive)
            m_keys.clear();
        break;
    case QEvent::KeyPress:
        return refuses(watched, *static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        released(*static_cast<QKeyEvent *>(event));
        break;
    default:
        break;
    }
    return false;
}

// A repeat comes flagged; or as X sends it, a release and a press at the same time,
// which Qt 6.4 on X11 passes on unflagged; or as a press with no release before it.
// A fresh press passes here again at each parent it propagates to: it is down by
// then, but went down after the parent became ready, so it goes on.
bool HeldKeys::refuses(QObject *watched, const QKeyEvent &press)
{
    if (!answers(press.key()))
        return false;
    auto key = m_keys.find(press.key());
    const bool repeat = press.isAutoRepeat()
        || (key != m_keys.end()
            && (key->down || (key->releasedTime != 0 && key->releasedTime == press.timestamp())));
    if (!repeat) {
        m_keys.insert(press.key(), Key{++m_clock});
        return false;
    }
    if (key == m_keys.end())
        key = m_keys.insert(press.key(), Key{});
    key->down = true;
    return key->downAt < watched->property(ReadySince).toULongLong();
}

void HeldKeys::released(const QKeyEvent &release)
{
    const auto key = m_keys.find(release.key());
    if (key == m_keys.end() || release.isAutoRepeat())
        return;
    key->down = false;
    key->releasedTime = release.timestamp();
}

void HeldKeys::stamp(QObject *watched)
{
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (widget && widget->isEnabled())
        watched->setProperty(ReadySince, ++m_clock);
}

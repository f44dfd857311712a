// The game's start-up exactly as ui/main.cpp does it, with a mark after each step, so
// a slow start can be pinned on the loader, QApplication, the pictures, the word
// base or the first paint.
//
//   vertigrad-bench-startup [--exit-when-shown]
//
// Prints "step NAME MS RSS_KIB" for every step, counted from the start of the process
// (see benchclock.h), once the window's first paint is done. With --exit-when-shown
// it then leaves; without, it plays on like the game. What the pictures cost on their
// own, vertigrad-bench-pictures tells. Run it from the project root, as the game is,
// so the shipped word base is found.
#include "benchclock.h"

#include "startup.h"
#include "studio.h"

#include <QApplication>
#include <QEvent>
#include <QRandomGenerator>
#include <QTimer>

namespace {

// The first paint of the window is when a person sees it; the marks are printed
// once everything that paint posted has run.
class FirstPaint : public QObject
{
public:
    FirstPaint(BenchClock &clock, bool exitWhenShown)
        : m_clock(clock)
        , m_exitWhenShown(exitWhenShown)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            m_clock.mark("first-paint-begins");
            QTimer::singleShot(0, this, [this] {
                m_clock.mark("shown");
                m_clock.print();
                if (m_exitWhenShown)
                    QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    BenchClock &m_clock;
    bool m_exitWhenShown;
    bool m_seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    BenchClock clock;
    clock.mark("main");
    QApplication app(argc, argv);
    clock.mark("QApplication");
    Startup::prepare(app);
    clock.mark("Startup::prepare");

    Studio studio(Startup::wordBase(), QRandomGenerator::system()->generate());
    clock.mark("Studio");

    const bool loaded = studio.load();
    clock.mark("Form_Load");
    if (!loaded)
        return studio.game().exitStatus();

    FirstPaint firstPaint(clock, app.arguments().contains(QStringLiteral("--exit-when-shown")));
    studio.window().installEventFilter(&firstPaint);
    studio.show();
    clock.mark("show");
    return app.exec();
}

// The least a Qt Widgets program can do with a window of the game's size: the
// yardstick for the game's start-up, memory and idle cost.
//
//   vertigrad-bench-bare [--exit-when-shown]
#include "controltable.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// The offscreen platform has no window manager to watch: there the window tells of
// itself once its first paint is done, and the program leaves.
class BareWindow : public QWidget
{
public:
    bool exitWhenShown = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!exitWhenShown)
            return;
        exitWhenShown = false;
        QTimer::singleShot(0, qApp, [] {
            std::printf("shown\n");
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.exitWhenShown = app.arguments().contains(QStringLiteral("--exit-when-shown"));
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(ControlTable::ClientSize);
    window.show();
    return app.exec();
}

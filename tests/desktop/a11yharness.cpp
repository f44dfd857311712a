// The game's window over a one-word base, for the tests under a real X server. It
// prints "ready" once shown and "key N" for every key press one of its windows gets,
// a box included (N: the native scan code), before the window handles it; it reads
// commands from its standard input: "panel" opens the letter panel (as a points
// sector would) and keeps it open until a letter is named, "quit" ends it. Each
// command is answered "done COMMAND".
//   vertigrad-a11y-harness WORD
#include "startup.h"
#include "studio.h"
#include "testgame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QStringEncoder>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

class KeyReporter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
            std::printf("key %u\n", static_cast<QKeyEvent *>(event)->nativeScanCode());
            std::fflush(stdout);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Startup::prepare(app);
    const QString word = app.arguments().value(1, QStringLiteral("ФАЯНС"));

    Studio studio(WordBase::fromBytes(QStringEncoder("windows-1251").encode(QStringLiteral("ПОСУДА ") + word)), 1);
    studio.load();
    studio.show();
    MainWindow &window = studio.window();
    window.activateWindow();
    KeyReporter reporter;
    app.installEventFilter(&reporter);

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        std::string line;
        if (!std::getline(std::cin, line) || line == "quit")
            app.quit();
        else if (line == "panel") {
            // Timer1 would hand the human the buttons at its next prompt tick and
            // close the panel under the key a test is about to press.
            GameStateAccess::switchTimer(studio.game(), Control::Timer1, false);
            GameStateAccess::offer(studio.game(), Moment::NameLetter);
        }
        std::printf("done %s\n", line.c_str());
        std::fflush(stdout);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

/*
 * Builds the studio with a number from the system random generator and runs the event loop. The
 * window's closed status, or the game's status after a failed load, becomes the exit code.
 */
#include "startup.h"
#include "studio.h"

#include <QApplication>
#include <QRandomGenerator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Startup::prepare(app);

    Studio studio(Startup::wordBase(), QRandomGenerator::system()->generate());
    QObject::connect(&studio.window(), &MainWindow::closed, &app, [](int status) { QCoreApplication::exit(status); });
    if (!studio.load())
        return studio.game().exitStatus();
    studio.show();
    return app.exec();
}

#include "game.h"
#include "mainwindow.h"
#include "pictureunpacker.h"
#include "startup.h"
#include "wordbase.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QScreen>

int main(int argc, char *argv[])
{
    // The pictures unpack on a worker while the platform connects.
    PictureUnpacker::start();
    QApplication app(argc, argv);
    Startup::prepare(app);

    MainWindow window;
    WordBase base(Startup::wordBasePlaces());
    Game game(window, base, QRandomGenerator::system()->generate());
    window.bind(&game);
    QObject::connect(&window, &MainWindow::closed, &app, [](int status) { QCoreApplication::exit(status); });

    game.Form_Load();
    if (game.ended())
        return game.exitStatus();

    if (const QScreen *screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}

#include "game.h"
#include "mainwindow.h"
#include "wordbase.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vertigrad"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QApplication::setStyle(QStringLiteral("Fusion"));

    MainWindow window;
    WordBase base(QStringLiteral("Gamedata/base.dat"));
    Game game(window, base, QRandomGenerator::system()->generate());
    window.bind(&game);

    game.Form_Load();
    if (game.ended())
        return game.exitStatus();

    if (const QScreen *screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}

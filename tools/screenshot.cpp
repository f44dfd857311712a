// Saves a picture of the game's window after it has run for a while, for reviews of
// how the studio looks:
//   QT_QPA_PLATFORM=offscreen vertigrad-screenshot out.png [milliseconds] [seed] [ms:Button...]
// Each ms:Button clicks that button (by its name, e.g. 3100:Command1) at that moment.
// Run it from the project root (the word base is Gamedata/base.dat); set
// QT_SCALE_FACTOR=2 for a high-density picture.
#include "game.h"
#include "mainwindow.h"
#include "wordbase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: vertigrad-screenshot out.png [milliseconds] [seed] [ms:Button...]\n");
        return 2;
    }
    const int runMs = args.size() > 2 ? args[2].toInt() : 0;
    const quint32 seed = args.size() > 3 ? args[3].toUInt() : 1;

    MainWindow window;
    WordBase base(QStringLiteral("Gamedata/base.dat"));
    Game game(window, base, seed);
    window.bind(&game);
    game.Form_Load();
    if (game.ended())
        return game.exitStatus();
    window.show();

    for (const QString &click : args.mid(4)) {
        const int at = click.section(u':', 0, 0).toInt();
        const QString name = click.section(u':', 1);
        QTimer::singleShot(at, &window, [&window, name] {
            if (auto *button = window.findChild<QAbstractButton *>(name))
                button->click();
        });
    }

    QTimer::singleShot(runMs, &app, [&] {
        const bool saved = window.grab().save(args[1]);
        std::printf("%s %s\n", saved ? "saved" : "could not save", qPrintable(args[1]));
        app.exit(saved ? 0 : 1);
    });
    return app.exec();
}

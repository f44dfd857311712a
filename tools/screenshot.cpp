// Saves a picture of the game's window after it has run for a while, for reviews of
// how the studio looks:
//   QT_QPA_PLATFORM=offscreen vertigrad-screenshot out.png [milliseconds] [seed] [ms:Control[:double]...]
// Each ms:Control clicks that control (by its name, e.g. 3100:Command1) at that
// moment; ms:Control:double double-clicks it (e.g. 4000:Label1:double). A message or
// input box open at the end is drawn over the window where it stands.
// The word base is looked for as the game does; set QT_SCALE_FACTOR=2 for a
// high-density picture.
#include "startup.h"
#include "studio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace {

// The press, release, double-click and release of a real double-click.
void doubleClick(QWidget *w)
{
    const QPointF at = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }
}

void act(MainWindow &window, const QString &name, bool twice)
{
    auto *w = window.findChild<QWidget *>(name);
    if (!w) {
        std::fprintf(stderr, "no control %s\n", qPrintable(name));
        return;
    }
    if (twice)
        doubleClick(w);
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->click();
}

// The window with the modal box, if one is open, drawn where it stands over it.
QPixmap picture(MainWindow &window)
{
    QPixmap shot = window.grab();
    if (QWidget *box = QApplication::activeModalWidget(); box && box != &window) {
        QPainter painter(&shot);
        painter.drawPixmap(box->geometry().topLeft() - window.geometry().topLeft(), box->grab());
    }
    return shot;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Startup::prepare(app);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: vertigrad-screenshot out.png [milliseconds] [seed] [ms:Control[:double]...]\n");
        return 2;
    }
    const int runMs = args.size() > 2 ? args[2].toInt() : 0;
    const quint32 seed = args.size() > 3 ? args[3].toUInt() : 1;

    Studio studio(WordBase(Startup::wordBasePlaces()), seed);
    if (!studio.load())
        return studio.game().exitStatus();
    studio.show();
    MainWindow &window = studio.window();

    for (const QString &action : args.mid(4)) {
        const int at = action.section(u':', 0, 0).toInt();
        const QString name = action.section(u':', 1, 1);
        const bool twice = action.section(u':', 2) == u"double";
        QTimer::singleShot(at, &window, [&window, name, twice] { act(window, name, twice); });
    }

    // The picture may be taken inside a modal box's loop: leaving it lets the game
    // go on and close the window, so the status is the picture's, not the game's.
    int status = 1;
    QTimer::singleShot(runMs, &app, [&] {
        const bool saved = picture(window).save(args[1]);
        std::printf("%s %s\n", saved ? "saved" : "could not save", qPrintable(args[1]));
        status = saved ? 0 : 1;
        app.exit(status);
    });
    app.exec();
    return status;
}

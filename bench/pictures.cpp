// What each of the window's pictures costs to unpack at start-up, in time and in
// memory, grouped as PictureStore holds them: to tell which of them to unpack later,
// keep smaller, or leave out.
//
//   vertigrad-bench-pictures [--rounds R]
//
// Unpacks every 1x picture the store loads, R times each, and keeps the first of
// each so the resident size grows as the store's does.
#include "benchclock.h"
#include "pictures.h"
#include "rawpicture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QResource>

#include <algorithm>
#include <cstdio>

namespace {

QPixmap unpack(const QString &file)
{
    return QPixmap::fromImage(RawPicture::load(file));
}

struct Group {
    const char *name;
    QStringList files;
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const qsizetype at = app.arguments().indexOf(QStringLiteral("--rounds"));
    const int rounds = at > 0 ? std::max(1, app.arguments().value(at + 1).toInt()) : 5;
    initPictures();

    QStringList drums;
    for (int k = 1; k <= 16; ++k)
        drums.append(QStringLiteral(":/pictures/drum-%1.px").arg(k, 2, 10, QLatin1Char('0')));
    QStringList icons;
    for (int size : {16, 24, 32, 48, 64})
        icons.append(QStringLiteral(":/pictures/icon-%1.px").arg(size));
    const QList<Group> groups = {
        {"background", {QStringLiteral(":/pictures/background.px")}},
        {"host (2)", {QStringLiteral(":/pictures/host-open.px"), QStringLiteral(":/pictures/host-closed.px")}},
        {"drum frames (16)", drums},
        {"window icon (5 sizes)", icons},
    };

    QList<QPixmap> kept;
    std::printf("%-22s %9s %11s %12s %10s\n", "pictures", "kept KiB", "unpack ms", "pixels MiB", "RSS MiB");
    double totalMs = 0;
    for (const Group &g : groups) {
        qint64 packedBytes = 0;
        qint64 pixelBytes = 0;
        double ms = 0;
        const qint64 before = BenchClock::residentKib();
        for (const QString &file : g.files) {
            packedBytes += QResource(file).size();
            QList<double> times;
            for (int r = 0; r < rounds; ++r) {
                QElapsedTimer clock;
                clock.start();
                const QPixmap pixmap = unpack(file);
                times.append(double(clock.nsecsElapsed()) / 1e6);
                if (pixmap.isNull())
                    return 1;
                if (r == 0) {
                    pixelBytes += qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
                    kept.append(pixmap);
                }
            }
            std::sort(times.begin(), times.end());
            ms += times[times.size() / 2];
        }
        totalMs += ms;
        std::printf("%-22s %9.1f %11.2f %12.2f %+10.2f\n", g.name, packedBytes / 1024.0, ms,
                    pixelBytes / 1048576.0, (BenchClock::residentKib() - before) / 1024.0);
    }
    std::printf("%-22s %9s %11.2f\n", "all", "", totalMs);
    return 0;
}

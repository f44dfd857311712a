// What each of the window's pictures costs to decode at start-up, in time and in
// memory, grouped as PictureStore holds them: to tell which of them to decode later,
// keep smaller, or leave out.
//
//   vertigrad-bench-pictures [--rounds R] [--png-only]
//
// Decodes every 1x picture the store loads, R times each with QPixmapCache out of the
// way, and keeps the first decode of each so the resident size grows as the store's.
// The very first decode is timed apart: QImageReader then asks every image format
// plugin whether it reads PNG before it falls back to its own PNG reader, and so loads
// them all. --png-only decodes with a reader told the format and not to look further,
// which never loads a plugin: compare the two.
#include "pictures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

qint64 residentKib()
{
    long pages = 0;
    long resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return qint64(resident) * sysconf(_SC_PAGESIZE) / 1024;
}

int loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    QSet<QByteArray> plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/"))
            plugins.insert(line.mid(line.lastIndexOf(' ') + 1));
    }
    return int(plugins.size());
}

QPixmap decodeAnyFormat(const QString &file)
{
    return QPixmap(file);
}

QPixmap decodePngOnly(const QString &file)
{
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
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
    const bool pngOnly = app.arguments().contains(QStringLiteral("--png-only"));
    QPixmap (*const decode)(const QString &) = pngOnly ? decodePngOnly : decodeAnyFormat;
    initPictures();
    QPixmapCache::setCacheLimit(0);

    QStringList drums;
    for (int k = 1; k <= 16; ++k)
        drums.append(QStringLiteral(":/pictures/drum-%1.png").arg(k, 2, 10, QLatin1Char('0')));
    QStringList icons;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icons.append(QStringLiteral(":/pictures/icon-%1.png").arg(size));
    const QList<Group> groups = {
        {"background", {QStringLiteral(":/pictures/background.png")}},
        {"host (2)", {QStringLiteral(":/pictures/host-open.png"), QStringLiteral(":/pictures/host-closed.png")}},
        {"drum frames (16)", drums},
        {"window icon (7 sizes)", icons},
    };

    // The decoder's own first use is no picture's.
    const qint64 rssBefore = residentKib();
    QElapsedTimer firstClock;
    firstClock.start();
    if (decode(QStringLiteral(":/pictures/icon-16.png")).isNull())
        return 1;
    std::printf("decoder: %s; first use %.2f ms, %+.2f MiB, %d image format plugins loaded\n",
                pngOnly ? "QImageReader, PNG only" : "QPixmap(file), as PictureStore", firstClock.nsecsElapsed() / 1e6,
                (residentKib() - rssBefore) / 1024.0, loadedImagePlugins());

    QList<QPixmap> kept;
    std::printf("%-22s %9s %11s %12s %10s\n", "pictures", "PNG KiB", "decode ms", "pixels MiB", "RSS MiB");
    double totalMs = 0;
    for (const Group &g : groups) {
        qint64 pngBytes = 0;
        qint64 pixelBytes = 0;
        double ms = 0;
        const qint64 before = residentKib();
        for (const QString &file : g.files) {
            pngBytes += QFile(file).size();
            QList<double> times;
            for (int r = 0; r < rounds; ++r) {
                QElapsedTimer clock;
                clock.start();
                const QPixmap pixmap = decode(file);
                times.append(double(clock.nsecsElapsed()) / 1e6);
                if (r == 0) {
                    pixelBytes += qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
                    kept.append(pixmap);
                }
            }
            std::sort(times.begin(), times.end());
            ms += times[times.size() / 2];
        }
        totalMs += ms;
        std::printf("%-22s %9.1f %11.2f %12.2f %+10.2f\n", g.name, pngBytes / 1024.0, ms,
                    pixelBytes / 1048576.0, (residentKib() - before) / 1024.0);
    }
    std::printf("%-22s %9s %11.2f\n", "all", "", totalMs);
    return 0;
}

// What each of the window's pictures costs to unpack, in time and in memory, grouped
// as PictureStore holds them: to tell which of them to unpack later, keep smaller, or
// leave out. The store unpacks the background, the host and the icons at start-up,
// and a drum picture each time the drum shows it (its line is all 16 of them).
//
//   vertigrad-bench-pictures [--rounds R] [--sharp]
//
// Unpacks every picture the store loads, R times each, and keeps the first of each
// so the resident size grows as it would if the store held them all. --sharp: the
// @2x pictures, as a high-density screen has them.
#include "benchclock.h"
#include "picturelist.h"
#include "pictures.h"
#include "rawpicture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QResource>

#include <algorithm>
#include <cstdio>

namespace {

struct Group {
    QString name;
    QStringList files;
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const qsizetype at = app.arguments().indexOf(QStringLiteral("--rounds"));
    const int rounds = at > 0 ? std::max(1, app.arguments().value(at + 1).toInt()) : 5;
    const bool sharp = app.arguments().contains(QStringLiteral("--sharp"));
    initPictures();

    // Grouped by what the name says they are: the drum's frames, the host's mouths...
    QList<Group> groups;
    for (const Pictures::Picture &picture : Pictures::all()) {
        if (!picture.inWindow())
            continue;
        const QString kind = picture.name.section(u'-', 0, 0);
        if (groups.isEmpty() || groups.last().name != kind)
            groups.append({kind, {}});
        groups.last().files.append(Pictures::resourcePath(picture.name, sharp && picture.hasSharp()));
    }

    QList<QImage> kept;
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
                const QImage picture = RawPicture::load(file);
                times.append(double(clock.nsecsElapsed()) / 1e6);
                if (picture.isNull())
                    return 1;
                if (r == 0) {
                    pixelBytes += picture.sizeInBytes();
                    kept.append(picture);
                }
            }
            std::sort(times.begin(), times.end());
            ms += times[times.size() / 2];
        }
        totalMs += ms;
        const QString label = QStringLiteral("%1 (%2)").arg(g.name).arg(g.files.size());
        std::printf("%-22s %9.1f %11.2f %12.2f %+10.2f\n", qPrintable(label), packedBytes / 1024.0, ms,
                    pixelBytes / 1048576.0, (BenchClock::residentKib() - before) / 1024.0);
    }
    std::printf("%-22s %9s %11.2f\n", "all", "", totalMs);
    return 0;
}

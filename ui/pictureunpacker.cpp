#include "pictureunpacker.h"

#include "pictures.h"
#include "rawpicture.h"

#include <QHash>
#include <QStringList>

#include <mutex>
#include <thread>

namespace {

struct Unpacking {
    ~Unpacking()
    {
        if (worker.joinable())
            worker.join();
    }

    std::once_flag started;
    std::once_flag joined;
    std::thread worker;
    QHash<QString, QImage> images; // the worker's alone until it is joined
};

Unpacking &unpacking()
{
    static Unpacking u;
    return u;
}

QStringList picturePaths()
{
    QStringList paths{QStringLiteral(":/pictures/background.px"), QStringLiteral(":/pictures/host-closed.px"),
                      QStringLiteral(":/pictures/host-open.px")};
    for (int k = 1; k <= 16; ++k)
        paths.append(QStringLiteral(":/pictures/drum-%1.px").arg(k, 2, 10, QLatin1Char('0')));
    for (int size : {16, 24, 32, 48, 64})
        paths.append(QStringLiteral(":/pictures/icon-%1.px").arg(size));
    return paths;
}

} // namespace

namespace PictureUnpacker {

void start()
{
    Unpacking &u = unpacking();
    std::call_once(u.started, [&u] {
        initPictures();
        u.worker = std::thread([&u, paths = picturePaths()] {
            for (const QString &path : paths)
                u.images.insert(path, RawPicture::load(path));
        });
    });
}

QImage take(const QString &path)
{
    Unpacking &u = unpacking();
    std::call_once(u.joined, [&u] {
        if (u.worker.joinable())
            u.worker.join();
    });
    return u.images.take(path);
}

} // namespace PictureUnpacker

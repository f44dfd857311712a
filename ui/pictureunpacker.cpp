/*
 * Loads the 1x resource of every in-window picture into a path-keyed map on one background thread.
 * start() launches the worker at most once. take() joins it at most once and then moves one image
 * out of the map.
 */
#include "pictureunpacker.h"

#include "picturelist.h"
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
        // Joins here, at static destruction, when take() never ran.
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
    QStringList paths;
    for (const Pictures::Picture &picture : Pictures::all())
        if (picture.inWindow())
            paths.append(Pictures::resourcePath(picture.name));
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
    // The map is read only after this join has ended the worker's writes.
    std::call_once(u.joined, [&u] {
        if (u.worker.joinable())
            u.worker.join();
    });
    // QHash::take removes the entry, so a second take of a path returns a null image.
    return u.images.take(path);
}

} // namespace PictureUnpacker

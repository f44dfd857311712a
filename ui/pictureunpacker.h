#pragma once

#include <QImage>
#include <QString>

// Unpacks the window's pictures on a worker thread, so that the work runs while the
// platform connects instead of after it: the window comes 9 ms sooner on an idle
// machine (bench/README.md).
namespace PictureUnpacker {

// Starts unpacking every 1x picture the window holds. Call first thing in main,
// before QApplication: unpacking needs nothing of it.
void start();

// The unpacked picture at this resource path, waiting for the worker if need be. A
// null image when unpacking was not started or the path is not one of the pictures.
QImage take(const QString &path);

} // namespace PictureUnpacker

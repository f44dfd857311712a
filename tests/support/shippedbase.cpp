/*
 * Finds the shipped word base under the source folder fixed at build time, so the result does not
 * depend on the working folder, and reads it whole.
 */
#include "shippedbase.h"

#include "baselocator.h"

#include <QDir>
#include <QFile>

QString shippedBasePath()
{
    return QDir(QStringLiteral(VERTIGRAD_SOURCE_DIR)).filePath(BaseLocator::relativePath());
}

QByteArray shippedBaseBytes()
{
    QFile file(shippedBasePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

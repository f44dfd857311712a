#include "baselocator.h"

#include <QDir>
#include <QFileInfo>

namespace BaseLocator {

QString relativePath()
{
    return QStringLiteral("Gamedata/base.dat");
}

QStringList places(const Folders &folders)
{
    QStringList out;
    for (const QString &folder : {folders.working, folders.installedData, folders.executable}) {
        if (folder.isEmpty())
            continue;
        const QString place = QDir::cleanPath(QDir(folder).absoluteFilePath(relativePath()));
        if (!out.contains(place))
            out.append(place);
    }
    return out;
}

QString firstExisting(const QStringList &places)
{
    for (const QString &place : places) {
        if (QFileInfo::exists(place))
            return place;
    }
    return {};
}

} // namespace BaseLocator

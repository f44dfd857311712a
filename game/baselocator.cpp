/*
 * Builds the candidate paths of the word base and the command line that names its checker.
 * `places` gives the list that `firstExisting` scans in order. `checkerCommand` falls back to
 * `shellWord` when PATH would not find that very checker by its bare name.
 */
#include "baselocator.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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
        // Cleaning the path before the duplicate check means two folders that name the same place
        // count once. A relative folder is resolved against the current directory.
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

QString checkerCommand(const QString &checker)
{
    const QFileInfo file(checker);
    if (!file.isFile() || !file.isExecutable())
        return {};
    const QString found = QStandardPaths::findExecutable(file.fileName());
    // The bare name is used only when the PATH lookup resolves, after symlinks, to this same file.
    // Otherwise a different checker found earlier on PATH would run.
    if (!found.isEmpty() && QFileInfo(found).canonicalFilePath() == file.canonicalFilePath())
        return file.fileName();
    return shellWord(QDir::toNativeSeparators(file.absoluteFilePath()));
}

QString shellWord(const QString &path)
{
    // Only a space triggers quoting; for example, "C:\My Games\check.exe" comes back wrapped in
    // double quotes.
    return path.contains(u' ') ? u'"' + path + u'"' : path;
}

} // namespace BaseLocator

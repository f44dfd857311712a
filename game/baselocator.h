#pragma once

#include <QString>
#include <QStringList>

// Where the game looks for its word base, and how its messages name the checker. The
// working directory comes first, so a base being edited (or the project root during
// development) wins; then the data folder of the installed game, which is what a menu
// entry started from the home folder finds; then the folder beside the executable,
// for an unpacked copy.
namespace BaseLocator {

// The base's path inside each of those folders.
QString relativePath();

struct Folders {
    QString working;
    QString installedData; // e.g. /usr/share/vertigrad
    QString executable;
};

// The absolute paths to try, first choice first, each once.
QStringList places(const Folders &folders);

// The first place where something exists (a file, or a folder in its way), else empty.
QString firstExisting(const QStringList &places);

// How a shell started where this program was started runs the base checker at
// `checker` (the one installed or built beside the game): by its name when PATH finds
// that very file, else by its path; empty when there is no checker there.
QString checkerCommand(const QString &checker);

// A path as one word of a command line: quoted when it holds a space.
QString shellWord(const QString &path);

} // namespace BaseLocator

/*
 * Does the process-wide setup before the window exists and finds the word base. prepare names the
 * application, installs the style and the dialog texts, and reads --no-sound. wordBase builds the
 * base from the searched places and names the checker that sits beside the executable.
 */
#include "startup.h"

#include "baselocator.h"
#include "dialogtexts.h"
#include "soundsetting.h"
#include "studiostyle.h"

#include <QApplication>
#include <QDir>

namespace Startup {

QString applicationId()
{
    return QStringLiteral(VERTIGRAD_APP_ID);
}

void prepare(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("vertigrad"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    // Lets a Wayland compositor match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(applicationId());
    QApplication::setStyle(new StudioStyle);
    DialogTexts::install(app);
    // QStringList::contains matches whole arguments only, in any position; something like
    // --no-sound=1 does not count.
    SoundSetting::setStartSilent(app.arguments().contains(QStringLiteral("--no-sound")));
}

QStringList wordBasePlaces()
{
    const QString executable = QCoreApplication::applicationDirPath();
    // The order is the search preference: the current directory, then the data directory relative
    // to the executable, then the executable's own directory.
    return BaseLocator::places({QDir::currentPath(),
                                QDir(executable).filePath(QStringLiteral(VERTIGRAD_DATA_FROM_BIN)),
                                executable});
}

WordBase wordBase()
{
    WordBase base(wordBasePlaces());
    // The checker is resolved against the executable's directory, whatever the current directory
    // is.
    const QString checker = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VERTIGRAD_CHECKER));
    base.setCheckerCommand(BaseLocator::checkerCommand(checker));
    return base;
}

} // namespace Startup

#pragma once

#include "wordbase.h"

#include <QStringList>

class QApplication;

// What the game and its developer tools do before the window is built.
namespace Startup {

// The reverse-DNS id that names the .desktop file, the icon and the metainfo.
QString applicationId();

// Names the application, picks the style, makes Qt's standard dialogs speak Russian
// like the rest of the game, whatever the desktop's language, and starts silent with
// --no-sound.
void prepare(QApplication &app);

// Where this program looks for its word base, first choice first.
QStringList wordBasePlaces();

// The base from those places, its messages naming the checker that was installed or
// built beside this program as a shell started here runs it.
WordBase wordBase();

} // namespace Startup

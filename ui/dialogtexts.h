#pragma once

class QCoreApplication;

// Qt's own Russian texts for the standard dialogs (qtbase_ru from the Qt
// translations folder), with "ОК" spelt in Cyrillic as Russian programs show it:
// Qt's catalogue keeps the Latin "OK", which a Russian voice reads letter by letter.
namespace DialogTexts {

// False when Qt's Russian catalogue is not installed: the buttons then stay English.
bool install(QCoreApplication &app);

} // namespace DialogTexts

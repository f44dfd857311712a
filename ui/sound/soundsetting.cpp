/*
 * Keeps the sound on/off choice under one key in the user's native settings, defaulting to on, and
 * holds a start-silent flag that lives only for the process.
 */
#include "soundsetting.h"

#include <QSettings>

namespace SoundSetting {

namespace {

const QString Key = QStringLiteral("sound");
bool silentStart = false;

QSettings store()
{
    // A fresh QSettings on each call, always for the same scope and names.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("vertigrad"),
                     QStringLiteral("vertigrad"));
}

} // namespace

bool remembered()
{
    return store().value(Key, true).toBool();
}

void remember(bool on)
{
    store().setValue(Key, on);
}

void setStartSilent(bool silent)
{
    silentStart = silent;
}

bool startsSilent()
{
    return silentStart;
}

} // namespace SoundSetting

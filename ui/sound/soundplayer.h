#pragma once

#include "soundlist.h"

#include <QtPlugin>

#include <memory>

// What the sound library (library/) does for the window: it plays a sound of the list
// at once. Made, used and destroyed on the sound thread alone, since Qt Multimedia
// may block there while the sound server keeps it waiting.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // False when there is no sound device to play on now, or the server gives no
    // stream to play on.
    virtual bool play(Sounds::Id sound) = 0;
};

// The library's entry point, found by QPluginLoader.
class SoundPlayerFactory
{
public:
    virtual ~SoundPlayerFactory() = default;
    virtual std::unique_ptr<SoundPlayer> create() = 0;
};

#define VertigradSoundPlayerFactory_iid "ru.vertigrad.Vertigrad.SoundPlayerFactory/1"
Q_DECLARE_INTERFACE(SoundPlayerFactory, VertigradSoundPlayerFactory_iid)

// The sound library: the game's sounds played through Qt Multimedia. The window loads
// it at the first cue, so nothing of Qt Multimedia is in the process before sound is
// wanted; it plays on the window's sound thread.
#include "soundplayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

#include <array>

namespace {

// One QSoundEffect for each sound: its samples are decoded once, when the library is
// made, and a play starts at once.
class EffectPlayer : public SoundPlayer
{
public:
    EffectPlayer()
    {
        for (const Sounds::Sound &sound : Sounds::All) {
            auto *effect = new QSoundEffect(&m_owner);
            effect->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(QLatin1StringView(sound.name))));
            m_effects[int(sound.id)] = effect;
        }
    }

    bool play(Sounds::Id id) override
    {
        // The default device may have changed since: a sink removed, a server back.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        QSoundEffect *effect = m_effects[int(id)];
        if (effect->audioDevice() != device)
            effect->setAudioDevice(device);
        effect->play();
        return true;
    }

private:
    QObject m_owner;
    std::array<QSoundEffect *, Sounds::Count> m_effects{};
};

} // namespace

class EffectPlayerFactory : public QObject, public SoundPlayerFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VertigradSoundPlayerFactory_iid)
    Q_INTERFACES(SoundPlayerFactory)

public:
    std::unique_ptr<SoundPlayer> create() override { return std::make_unique<EffectPlayer>(); }
};

#include "effectplayer.moc"

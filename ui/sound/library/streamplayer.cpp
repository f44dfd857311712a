// The sound library: the game's sounds played through Qt Multimedia. The window loads
// it at the first cue, so nothing of Qt Multimedia is in the process before sound is
// wanted; it plays on the window's sound thread.
#include "soundplayer.h"
#include "soundstream.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>

#include <array>

namespace {

// A stream for each play, the server mixing those that overlap. A sound played again
// before the last play of it has ended overlaps it too: stopping that stream would cut
// off what the server still holds of it, most of a drum's click when the next comes
// 50 ms after it.
class StreamPlayer : public SoundPlayer
{
public:
    StreamPlayer()
    {
        for (const Sounds::Sound &sound : Sounds::All)
            m_pcm[int(sound.id)] = SoundStream::pcmOf(sound);
    }

    bool play(Sounds::Id id) override
    {
        // The default device may have changed since: a sink removed, a server back.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        return SoundStream::play(m_pcm[int(id)], device, &m_streams);
    }

private:
    std::array<QByteArray, Sounds::Count> m_pcm;
    QObject m_streams; // owns the streams still playing
};

} // namespace

class StreamPlayerFactory : public QObject, public SoundPlayerFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VertigradSoundPlayerFactory_iid)
    Q_INTERFACES(SoundPlayerFactory)

public:
    std::unique_ptr<SoundPlayer> create() override { return std::make_unique<StreamPlayer>(); }
};

#include "streamplayer.moc"

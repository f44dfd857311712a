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
    ~StreamPlayer() override { SoundStream::stopAll(m_streams); }

    bool play(Sounds::Id id) override
    {
        // The default device may have changed since: a sink removed, a server back.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        QByteArray &pcm = m_pcm[int(id)];
        if (pcm.isNull())
            pcm = SoundStream::pcmOf(Sounds::of(id));
        return SoundStream::play(pcm, device, &m_streams);
    }

private:
    // Each sound's samples where the library's resource holds them, found at its first
    // play: finding one reads the page its size is on, and the kernel maps some 64 kB
    // of the library around it, 0.8 MiB for the thirteen.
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

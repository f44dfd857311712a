#include "soundstream.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QResource>

#include <algorithm>
#include <cstring>

namespace {

// Qt feeds a PulseAudio stream in periods of 20 ms, and writes nothing while the
// server's buffer has room for less than one.
constexpr int PeriodUs = 20'000;
// The buffer asked of the server: room for several periods, so that the stream never
// runs dry while the sound thread waits a moment; the server grants a little less.
constexpr int BufferPeriods = 4;
// What is left in the server when Qt closes the stream: at most its buffer and the
// sink's latency, which together the server keeps near the buffer asked for.
constexpr int SilencePeriods = BufferPeriods + 2;
// The renderer writes a plain header before the samples (tst_soundfiles holds it).
constexpr int WavHeaderBytes = 44;

QAudioFormat soundFormat()
{
    QAudioFormat format;
    format.setSampleRate(Sounds::SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

QByteArray SoundStream::pcmOf(const Sounds::Sound &sound)
{
    // The files are built in uncompressed (rcc --no-compress), so the resource's bytes
    // are the file's, in the library's read-only data.
    const QResource file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1StringView(sound.name)));
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression || file.size() <= WavHeaderBytes)
        return {};
    return QByteArray::fromRawData(reinterpret_cast<const char *>(file.data()) + WavHeaderBytes,
                                   file.size() - WavHeaderBytes);
}

bool SoundStream::play(const QByteArray &pcm, const QAudioDevice &device, QObject *owner)
{
    auto *stream = new SoundStream(pcm, device, owner);
    stream->m_sink.start(&stream->m_source);
    if (stream->m_sink.state() != QAudio::StoppedState)
        return true;
    stream->stop();
    return false;
}

void SoundStream::stopAll(QObject &owner)
{
    const QObjectList children = owner.children(); // a copy: each leaves the list
    for (QObject *child : children) {
        if (auto *stream = dynamic_cast<SoundStream *>(child)) {
            stream->setParent(nullptr);
            stream->stop();
        }
    }
}

void SoundStream::stop()
{
    m_sink.stop();
    deleteLater();
}

SoundStream::SoundStream(const QByteArray &pcm, const QAudioDevice &device, QObject *owner)
    : QObject(owner),
      m_source(pcm, soundFormat().bytesForDuration(PeriodUs) * SilencePeriods),
      m_sink(device, soundFormat())
{
    m_source.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_sink.setBufferSize(soundFormat().bytesForDuration(PeriodUs) * BufferPeriods);
    // Idle with its source read to the end: the sound is played. Idle before that is
    // an underrun, and Qt feeds on. The state is read now, not taken from the signal:
    // PulseAudio's thread sends some of them, and they come late.
    connect(&m_sink, &QAudioSink::stateChanged, this, [this] {
        const QAudio::State state = m_sink.state();
        if (state == QAudio::StoppedState || (state == QAudio::IdleState && m_source.allRead()))
            stop();
    });
}

SoundStream::PcmThenSilence::PcmThenSilence(const QByteArray &pcm, qint64 silence) : m_pcm(pcm), m_silence(silence) {}

qint64 SoundStream::PcmThenSilence::readData(char *data, qint64 maxSize)
{
    const qint64 at = pos();
    const qint64 length = std::min(maxSize, size() - at);
    const qint64 fromPcm = std::clamp<qint64>(m_pcm.size() - at, 0, length);
    if (fromPcm > 0)
        std::memcpy(data, m_pcm.constData() + at, size_t(fromPcm));
    std::memset(data + fromPcm, 0, size_t(length - fromPcm));
    return length;
}

// The rendered sound files as a player hears them: the format the player expects,
// short, never too loud, loud enough for their kind, and no click where they start or
// stop.
#include "soundlist.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

#include <cmath>

namespace {

constexpr int FullScale = 32767;
constexpr int FadeSamples = Sounds::SampleRate * 5 / 1000;

double dBFS(double amplitude)
{
    return 20 * std::log10(amplitude / FullScale);
}

// RMS over the whole sound, in dBFS, as each kind is allowed.
struct Loudness {
    double lowest;
    double highest;
};
Loudness loudnessOf(Sounds::Kind kind)
{
    switch (kind) {
    case Sounds::Kind::Click:
        return {-26, -18};
    case Sounds::Kind::Effect:
        return {-23, -16};
    case Sounds::Kind::Music:
        return {-20, -15};
    }
    return {};
}

struct Wave {
    QString fault;
    QList<qint16> samples;
};

// A 16-bit mono PCM file at the list's rate, with its header of 44 bytes.
Wave readWave(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot open %1").arg(path), {}};
    const QByteArray bytes = file.readAll();
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 8) != "WAVEfmt " || bytes.mid(36, 4) != "data")
        return {QStringLiteral("not a plain WAV file"), {}};
    if (u16(20) != 1 || u16(22) != 1 || u32(24) != quint32(Sounds::SampleRate) || u16(34) != 16)
        return {QStringLiteral("not 16-bit mono PCM at %1 Hz").arg(Sounds::SampleRate), {}};
    if (u32(4) != quint32(bytes.size() - 8) || u32(40) != quint32(bytes.size() - 44) || bytes.size() % 2)
        return {QStringLiteral("the sizes in the header do not match the file"), {}};
    Wave wave;
    for (int at = 44; at < bytes.size(); at += 2)
        wave.samples.append(qFromLittleEndian<qint16>(bytes.constData() + at));
    return wave;
}

} // namespace

class TestSoundFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachSoundHolds_data();
    void eachSoundHolds();
    void everyCueHasASound();
};

void TestSoundFiles::eachSoundHolds_data()
{
    QTest::addColumn<int>("id");
    for (const Sounds::Sound &sound : Sounds::All)
        QTest::newRow(sound.name.data()) << int(sound.id);
}

void TestSoundFiles::eachSoundHolds()
{
    QFETCH(int, id);
    const Sounds::Sound &sound = Sounds::of(Sounds::Id(id));
    const Wave wave = readWave(QStringLiteral(VERTIGRAD_SOUND_DIR "/%1.wav").arg(QLatin1StringView(sound.name)));
    QVERIFY2(wave.fault.isEmpty(), qPrintable(wave.fault));
    const QList<qint16> &s = wave.samples;

    const int longestMs = sound.kind == Sounds::Kind::Click ? 40 : 1500;
    QVERIFY2(s.size() > FadeSamples && s.size() <= longestMs * Sounds::SampleRate / 1000,
             qPrintable(QStringLiteral("%1 ms long").arg(s.size() * 1000.0 / Sounds::SampleRate)));

    int peak = 0;
    double squares = 0;
    for (qint16 v : s) {
        peak = qMax(peak, qAbs(int(v)));
        squares += double(v) * v;
    }
    QVERIFY2(dBFS(peak) <= -3, qPrintable(QStringLiteral("peak at %1 dBFS").arg(dBFS(peak))));
    const double rms = dBFS(std::sqrt(squares / s.size()));
    const Loudness allowed = loudnessOf(sound.kind);
    QVERIFY2(rms >= allowed.lowest && rms <= allowed.highest,
             qPrintable(QStringLiteral("RMS %1 dBFS, not within %2..%3").arg(rms).arg(allowed.lowest).arg(allowed.highest)));

    // Faded in and out over 5 ms at least: no sample there above a straight ramp
    // from silence to full scale. The click starts and ends where it likes.
    if (sound.kind == Sounds::Kind::Click)
        return;
    for (int n = 0; n < FadeSamples; ++n) {
        const int ramp = FullScale * (n + 1) / FadeSamples;
        QVERIFY2(qAbs(int(s[n])) <= ramp, qPrintable(QStringLiteral("sample %1 of the start: %2").arg(n).arg(s[n])));
        const int fromEnd = s.size() - 1 - n;
        QVERIFY2(qAbs(int(s[fromEnd])) <= ramp,
                 qPrintable(QStringLiteral("sample %1 before the end: %2").arg(n).arg(s[fromEnd])));
    }
}

void TestSoundFiles::everyCueHasASound()
{
    // Each sound is brought by some cue, and each cue's file exists.
    QList<bool> used(Sounds::Count, false);
    for (int c = 0; c < int(Cue::Count); ++c) {
        const Sounds::Sound &sound = Sounds::forCue(Cue(c));
        used[int(sound.id)] = true;
        QVERIFY(QFile::exists(QStringLiteral(VERTIGRAD_SOUND_DIR "/%1.wav").arg(QLatin1StringView(sound.name))));
    }
    QVERIFY2(!used.contains(false), "a sound that no cue brings");
}

QTEST_GUILESS_MAIN(TestSoundFiles)
#include "tst_soundfiles.moc"

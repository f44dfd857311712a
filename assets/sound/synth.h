#pragma once

#include <cstdint>
#include <vector>

// Sound made with integer maths only: a sound comes out the same, byte for byte, from
// any compiler on any machine, which floating point would not promise. Levels are
// fixed point with One as full scale; frequencies are in millihertz, so a note of a
// scale is an exact ratio of its tonic.
namespace Synth {

constexpr int Rate = 48000;
constexpr int64_t One = int64_t(1) << 20;

using MilliHz = int64_t;

constexpr int samples(int ms)
{
    return ms * (Rate / 1000);
}

// A level as a fraction of full scale: level(7, 10) is 0.7.
constexpr int64_t level(int num, int den)
{
    return One * num / den;
}

// sin(2π · phase / 2^32), in units of One.
int64_t sine(uint32_t phase);

// How far the phase advances in one sample at this frequency.
uint32_t phaseStep(MilliHz frequency);

// A mono signal that grows as sounds are added to it.
class Track
{
public:
    void add(int at, int64_t value);
    void mix(const Track &other, int at);
    const std::vector<int64_t> &samples() const { return m_samples; }

private:
    std::vector<int64_t> m_samples;
};

// White noise from a fixed seed, in [-One, One).
class Noise
{
public:
    explicit Noise(uint32_t seed) : m_state(seed) {}
    int64_t next();

private:
    uint32_t m_state;
};

// A tone of harmonics k = 1, 2, 3... (or only the odd ones) at k times the frequency,
// each at 1/k of the first times bright^(k-1): a bright tone near 1 is brassy, one near
// 0 is a plain sine. Brightness moves from brightStart to brightPeak at brightPeakMs,
// then to brightEnd at the end; the pitch glides from `from` to `to`.
struct Voice {
    MilliHz from = 0;
    MilliHz to = 0; // 0: no glide
    int lengthMs = 0;
    int attackMs = 10;
    int releaseMs = 40;
    int64_t gain = One;
    int64_t brightStart = level(1, 2);
    int brightPeakMs = 0;
    int64_t brightPeak = level(1, 2);
    int64_t brightEnd = level(1, 2);
    bool oddOnly = false;
    MilliHz highestHarmonic = 12000'000;
    // Vibrato: the pitch swings by depth thousandths at rateMilliHz, from delayMs on.
    int vibratoPermille = 0;
    MilliHz vibratoRate = 5500;
    int vibratoDelayMs = 0;
};
void harmonic(Track &track, int atMs, const Voice &voice);

// A struck tone: partials at ratio num/den of the frequency, each dying away at its
// own pace (time constant decayMs); cut off at lengthMs with a short fade.
struct Partial {
    int num;
    int den;
    int64_t gain;
    int decayMs;
};
void struck(Track &track, int atMs, MilliHz frequency, const std::vector<Partial> &partials, int lengthMs,
            int64_t gain, int attackSamples = 24);

// A burst of noise, its brightness held below cutoffHz (0: none) or, with highPass,
// above it, dying away with time constant decayMs.
void noiseBurst(Track &track, int atMs, int lengthMs, int decayMs, int cutoffHz, bool highPass, int64_t gain,
                uint32_t seed);

// The 16-bit samples of a track: as loud as rmsTarget (of 32767) over its length, but
// never with a sample above peakCeiling, with linear fades of fadeIn and fadeOut samples.
std::vector<int16_t> finish(const Track &track, int rmsTarget, int peakCeiling, int fadeIn, int fadeOut);

} // namespace Synth

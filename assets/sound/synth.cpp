/*
 * Integer-only building blocks for rendering sounds. The recipe functions `harmonic`, `struck` and
 * `noiseBurst` each add their samples into a `Track`, placed at a start time in milliseconds.
 * Overlapping sounds simply sum in the track's int64 samples. `finish` is called last: it scales
 * the summed track to 16 bits by its peak and loudness, then fades its ends. Every recipe takes
 * its oscillators from `sine` and `phaseStep`.
 */
#include "synth.h"

#include <algorithm>
#include <cstdlib>

namespace Synth {

namespace {

// (π/2)^n / n! in Q30: the odd terms of sin(π/2 · x) up to x^9, within 4e-6 of it.
constexpr int64_t SineTerms[] = {1686629713, 693598668, 85569306, 5026995, 172272};
constexpr int64_t Q30 = int64_t(1) << 30;

// 2π as 710/113, good to 3e-7.
constexpr int64_t TwoPiNum = 710;
constexpr int64_t TwoPiDen = 113;

int64_t divideRounded(int64_t a, int64_t b)
{
    // Rounds half away from zero for a positive b: divideRounded(7, 2) is 4 and divideRounded(-7,
    // 2) is -4.
    return (a >= 0 ? a + b / 2 : a - b / 2) / b;
}

// Floor square root, found bit by bit from the highest power of four not above x: for x = 10, bit
// 4 gives root 4, then bit 1 gives root 3.
uint64_t squareRoot(uint64_t x)
{
    uint64_t root = 0;
    uint64_t bit = uint64_t(1) << 62;
    while (bit > x)
        bit >>= 2;
    while (bit) {
        if (x >= root + bit) {
            x -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    return root;
}

// exp(-1/samples) to first order, as a factor applied once a sample.
int64_t decayFactor(int decayMs)
{
    // For decayMs = 10, that is 480 samples, and the factor is One - 2184, so after about 480
    // samples the level is near 1/e; zero or less holds the level.
    return decayMs > 0 ? One - One / std::max(1, samples(decayMs)) : One;
}

// Rises over attack samples, falls over the last release samples.
int64_t envelope(int n, int length, int attack, int release)
{
    int64_t gain = One;
    // A zero attack or release never enters its branch, since n is never negative and length - n
    // is never below zero.
    if (n < attack)
        gain = One * n / attack;
    if (length - n < release)
        gain = std::min(gain, One * (length - n) / release);
    return gain;
}

} // namespace

int64_t sine(uint32_t phase)
{
    // The top two bits pick the quadrant: odd quadrants run the quarter wave backwards and
    // quadrants 2 and 3 negate it, so phase 1 << 30 gives x = Q30 and a value near One.
    const uint32_t quadrant = phase >> 30;
    const int64_t within = phase & (uint32_t(Q30) - 1);
    const int64_t x = (quadrant & 1) ? Q30 - within : within;
    const int64_t x2 = (x * x) >> 30;
    // Horner's rule in x², alternating signs, then one multiply by x gives the odd series.
    int64_t sum = SineTerms[4];
    for (int i = 3; i >= 0; --i)
        sum = SineTerms[i] - ((x2 * sum) >> 30);
    const int64_t value = ((x * sum) >> 30) >> 10; // Q30 to the One of Q20
    return (quadrant & 2) ? -value : value;
}

uint32_t phaseStep(MilliHz frequency)
{
    // For 440 000 mHz this is 440000 · 2^32 / 48 000 000, truncated to 39 370 533.
    return uint32_t((uint64_t(frequency) << 32) / (uint64_t(Rate) * 1000));
}

void Track::add(int at, int64_t value)
{
    // Grows with zeros, so sounds can be added in any order and overlap by summing.
    if (at >= int(m_samples.size()))
        m_samples.resize(at + 1, 0);
    m_samples[at] += value;
}

void Track::mix(const Track &other, int at)
{
    for (size_t i = 0; i < other.m_samples.size(); ++i)
        add(at + int(i), other.m_samples[i]);
}

int64_t Noise::next()
{
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // Read as signed 32 bits, then shifted down 11, which lands in [-2^20, 2^20).
    return int64_t(int32_t(m_state)) >> (31 - 20);
}

void harmonic(Track &track, int atMs, const Voice &v)
{
    const int start = samples(atMs);
    const int length = samples(v.lengthMs);
    const int attack = std::max(1, samples(v.attackMs));
    const int release = std::max(1, samples(v.releaseMs));
    const int brightPeakAt = samples(v.brightPeakMs);
    const int vibratoFrom = samples(v.vibratoDelayMs);
    const MilliHz to = v.to ? v.to : v.from;
    const MilliHz highest = std::max(v.from, to) * (1000 + v.vibratoPermille) / 1000;
    // Only harmonics that stay below highestHarmonic at the highest pitch, at least one: a plain
    // 440 Hz tone gets 27.
    const int count = int(std::max<MilliHz>(1, v.highestHarmonic / highest));
    // One phase per harmonic, indexed from 1 by k.
    std::vector<uint32_t> phases(count + 1, 0);
    uint32_t vibratoPhase = 0;
    const uint32_t vibratoStep = phaseStep(v.vibratoRate);
    for (int n = 0; n < length; ++n) {
        MilliHz frequency = v.from + (to - v.from) * n / length;
        if (v.vibratoPermille && n >= vibratoFrom) {
            // The sine is in units of One, so the frequency moves by at most vibratoPermille
            // thousandths.
            frequency += frequency * v.vibratoPermille * sine(vibratoPhase) / (1000 * One);
            vibratoPhase += vibratoStep;
        }
        // With brightPeakMs 0 the first branch is never taken, so brightPeakAt never divides.
        const int64_t bright = n < brightPeakAt
            ? v.brightStart + (v.brightPeak - v.brightStart) * n / brightPeakAt
            : v.brightPeak + (v.brightEnd - v.brightPeak) * (n - brightPeakAt) / std::max(1, length - brightPeakAt);
        const uint32_t step = phaseStep(frequency);
        int64_t sum = 0;
        int64_t weight = One;
        for (int k = 1; k <= count; ++k) {
            phases[k] += step * uint32_t(k);
            if (!v.oddOnly || k % 2 == 1)
                sum += ((sine(phases[k]) * weight) >> 20) / k;
            // The weight advances even for skipped even harmonics, so harmonic k keeps
            // bright^(k-1).
            weight = (weight * bright) >> 20;
        }
        const int64_t gain = (envelope(n, length, attack, release) * v.gain) >> 20;
        track.add(start + n, (sum * gain) >> 20);
    }
}

void struck(Track &track, int atMs, MilliHz frequency, const std::vector<Partial> &partials, int lengthMs,
            int64_t gain, int attackSamples)
{
    const int start = samples(atMs);
    const int length = samples(lengthMs);
    for (const Partial &p : partials) {
        const MilliHz f = frequency * p.num / p.den;
        if (f >= 20000'000)
            continue;
        const uint32_t step = phaseStep(f);
        const int64_t factor = decayFactor(p.decayMs);
        uint32_t phase = 0;
        int64_t level = (gain * p.gain) >> 20;
        for (int n = 0; n < length; ++n) {
            // Fades out over 5 ms, or a quarter of the length if that is shorter.
            const int64_t ends = envelope(n, length, attackSamples, std::min(length / 4, samples(5)));
            track.add(start + n, (((sine(phase) * level) >> 20) * ends) >> 20);
            phase += step;
            level = (level * factor) >> 20;
        }
    }
}

void noiseBurst(Track &track, int atMs, int lengthMs, int decayMs, int cutoffHz, bool highPass, int64_t gain,
                uint32_t seed)
{
    Noise noise(seed);
    const int start = samples(atMs);
    const int length = samples(lengthMs);
    // A one-pole coefficient 2π·fc/Rate in Q16, capped at 1: 1000 Hz gives 8578, about 0.13.
    const int64_t smoothing = cutoffHz > 0 ? std::min<int64_t>(65536, cutoffHz * TwoPiNum * 65536 / (TwoPiDen * Rate))
                                           : 65536;
    const int64_t factor = decayFactor(decayMs);
    int64_t low = 0;
    int64_t level = gain;
    for (int n = 0; n < length; ++n) {
        const int64_t x = noise.next();
        low += ((x - low) * smoothing) >> 16;
        const int64_t value = highPass ? x - low : low;
        // A 24-sample ramp, half a millisecond.
        const int64_t attack = n < 24 ? One * n / 24 : One;
        track.add(start + n, (((value * level) >> 20) * attack) >> 20);
        level = (level * factor) >> 20;
    }
}

std::vector<int16_t> finish(const Track &track, int rmsTarget, int peakCeiling, int fadeIn, int fadeOut)
{
    const std::vector<int64_t> &in = track.samples();
    // Starting at 1 keeps a silent track from dividing by zero.
    int64_t peak = 1;
    for (int64_t v : in)
        peak = std::max(peak, std::abs(v));
    // Measured at the ceiling first, in the 16-bit units of the file.
    uint64_t squares = 0;
    for (int64_t v : in) {
        const int64_t q = divideRounded(v * peakCeiling, peak);
        squares += uint64_t(q * q);
    }
    const int64_t rms = int64_t(squareRoot(squares / std::max<size_t>(1, in.size())));
    int64_t num = peakCeiling;
    int64_t den = peak;
    // Only ever made quieter: with peakCeiling 30000, an RMS of 12000 and a target of 6000, the
    // peak lands at 15000.
    if (rms > rmsTarget) {
        num = int64_t(peakCeiling) * rmsTarget;
        den = peak * rms;
    }
    const int count = int(in.size());
    std::vector<int16_t> out(count);
    for (int n = 0; n < count; ++n) {
        int64_t v = divideRounded(in[n] * num, den);
        // The first sample and the last are both zero.
        if (n < fadeIn)
            v = v * n / fadeIn;
        if (count - 1 - n < fadeOut)
            v = v * (count - 1 - n) / fadeOut;
        out[n] = int16_t(v);
    }
    return out;
}

} // namespace Synth

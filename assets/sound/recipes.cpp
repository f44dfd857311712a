#include "recipes.h"

#include "synth.h"

#include <algorithm>

namespace Recipes {

namespace {

using namespace Synth;
using Sounds::Id;
using Sounds::Kind;

static_assert(Rate == Sounds::SampleRate);

// The notes of C major in just intonation, so a chord's notes stand in exact ratios
// (4:5:6) and ring without beating, as brass and bells tuned by ear do.
constexpr MilliHz C4 = 261626;
constexpr MilliHz note(int num, int den, int octavesUp = 0)
{
    return (C4 << octavesUp) * num / den;
}
constexpr MilliHz C = note(1, 1), E = note(5, 4), G = note(3, 2);
constexpr MilliHz up(MilliHz n, int octaves = 1)
{
    return n << octaves;
}
constexpr MilliHz down(MilliHz n)
{
    return n >> 1;
}
// A just semitone lower (16:15).
constexpr MilliHz semitoneBelow(MilliHz n)
{
    return n * 15 / 16;
}

// Loudness by kind, in the file's 16-bit units: RMS over the whole sound, and a
// ceiling for any sample (-4 dBFS, under the -3 the file test allows).
constexpr int PeakCeiling = 20675;
constexpr int rmsTarget(Kind kind)
{
    switch (kind) {
    case Kind::Click:
        return 3277; // -20 dBFS: it comes dozens of times a spin
    case Kind::Effect:
        return 4127; // -18 dBFS
    case Kind::Music:
        return 4627; // -17 dBFS
    }
    return 0;
}
constexpr int FadeSamples = 288; // 6 ms: no click where a sound starts or stops

// A brass voice: the tone brightens as the player blows into it, then settles.
Voice brass(MilliHz f, int lengthMs, int64_t gain = One)
{
    Voice v;
    v.from = f;
    v.lengthMs = lengthMs;
    v.attackMs = 18;
    v.releaseMs = std::min(45, lengthMs / 4);
    v.gain = gain;
    v.brightStart = level(35, 100);
    v.brightPeakMs = 30;
    v.brightPeak = level(74, 100);
    v.brightEnd = level(62, 100);
    return v;
}

Voice heldBrass(MilliHz f, int lengthMs, int64_t gain = One)
{
    Voice v = brass(f, lengthMs, gain);
    v.releaseMs = 160;
    v.vibratoPermille = 6;
    v.vibratoDelayMs = 180;
    return v;
}

// A mallet on a wooden bar: a strong first partial, a quick fourth and tenth.
const std::vector<Partial> Mallet = {{1, 1, One, 260}, {4, 1, level(12, 100), 45}, {10, 1, level(5, 100), 14}};
// A small bell: near-harmonic partials and one that is not, each dying at its pace.
const std::vector<Partial> Bell = {
    {1, 1, One, 320}, {2, 1, level(32, 100), 170}, {3, 1, level(12, 100), 100}, {42, 10, level(10, 100), 60}};

Track click()
{
    // A peg of the drum striking the pointer's flap: a tick of noise, two resonances
    // of the flap, and the knock of the wood under them.
    Track t;
    noiseBurst(t, 0, 8, 1, 3000, true, level(5, 10), 7);
    struck(t, 0, 2250'000, {{1, 1, level(6, 10), 3}, {173, 100, level(3, 10), 2}}, 30, One, 12);
    struck(t, 0, 620'000, {{1, 1, level(35, 100), 6}}, 30, One, 12);
    return t;
}

Track tock()
{
    // A wood block: a pitched knock over a short hollow body.
    Track t;
    struck(t, 0, 780'000, {{1, 1, One, 45}, {27, 10, level(45, 100), 18}, {51, 10, level(2, 10), 9}}, 220,
           One);
    struck(t, 0, 195'000, {{1, 1, level(4, 10), 60}}, 220, One);
    noiseBurst(t, 0, 6, 2, 3000, false, level(3, 10), 11);
    return t;
}

Track shortFanfare()
{
    // A rising call: G C E, and the C major chord held.
    Track t;
    harmonic(t, 0, brass(G, 90));
    harmonic(t, 95, brass(up(C), 90));
    harmonic(t, 190, brass(up(E), 90));
    for (MilliHz n : {up(C), up(E), up(G)})
        harmonic(t, 285, heldBrass(n, 465, level(7, 10)));
    return t;
}

Track sweep()
{
    // A bright glide up two octaves, a fifth over it, and a glint of bells at the top.
    Track t;
    for (auto [from, gain] : {std::pair{up(E), One}, {up(E) * 3 / 2, level(5, 10)}}) {
        Voice v;
        v.from = from;
        v.to = from * 4;
        v.lengthMs = 360;
        v.attackMs = 30;
        v.releaseMs = 80;
        v.gain = gain;
        v.brightStart = v.brightPeak = v.brightEnd = level(3, 10);
        harmonic(t, 0, v);
    }
    struck(t, 330, up(E, 3), Bell, 270, level(35, 100));
    struck(t, 400, up(G, 3), Bell, 270, level(3, 10));
    return t;
}

Track womp()
{
    // A muted horn that bends down, its mute opened and closed again: "wah".
    Track t;
    Voice v;
    v.from = down(G) * 6 / 5; // a minor third over G3, bending down to it
    v.to = down(G);
    v.lengthMs = 480;
    v.attackMs = 25;
    v.releaseMs = 140;
    v.brightStart = level(22, 100);
    v.brightPeakMs = 140;
    v.brightPeak = level(7, 10);
    v.brightEnd = level(18, 100);
    harmonic(t, 0, v);
    return t;
}

Track groan()
{
    // Two horns sliding down an octave together, slightly apart, shaking as they fall.
    Track t;
    for (int detune : {0, 9}) {
        Voice v;
        v.from = G * (1000 + detune) / 1000;
        v.to = down(G) * (1000 + detune) / 1000;
        v.lengthMs = 1200;
        v.attackMs = 40;
        v.releaseMs = 260;
        v.gain = level(6, 10);
        v.brightStart = v.brightPeak = level(7, 10);
        v.brightPeakMs = 120;
        v.brightEnd = level(3, 10);
        v.vibratoPermille = 18;
        v.vibratoRate = 5000;
        v.vibratoDelayMs = 300;
        harmonic(t, 0, v);
    }
    return t;
}

Track chime()
{
    // Two bells a fifth apart, the higher just after the lower.
    Track t;
    struck(t, 0, up(E, 2), Bell, 800, One);
    struck(t, 80, up(E, 2) * 3 / 2, Bell, 720, level(8, 10));
    return t;
}

Track buzz(int lengthMs = 380)
{
    // A buzzer: two low square waves a few hertz apart, rough as they beat.
    Track t;
    for (MilliHz f : {110'000, 116'500}) {
        Voice v;
        v.from = f;
        v.lengthMs = lengthMs;
        v.attackMs = 8;
        v.releaseMs = 30;
        v.gain = level(5, 10);
        v.oddOnly = true;
        v.highestHarmonic = 5000'000;
        v.brightStart = v.brightPeak = v.brightEnd = level(85, 100);
        harmonic(t, 0, v);
    }
    return t;
}

// Mallets up the C major chord, one note every stepMs, the last ones ringing.
void arpeggio(Track &t, const std::vector<MilliHz> &notes, int stepMs, int lengthMs)
{
    int at = 0;
    for (MilliHz n : notes) {
        struck(t, at, n, Mallet, lengthMs - at, level(8, 10));
        at += stepMs;
    }
}

Track jingle()
{
    Track t;
    arpeggio(t, {up(C), up(E), up(G), up(C, 2)}, 85, 850);
    struck(t, 255, up(C, 3), Bell, 595, level(2, 10));
    return t;
}

Track longJingle()
{
    // The jingle, two more notes up, and the chord rung by mallets and held by brass.
    Track t;
    arpeggio(t, {up(C), up(E), up(G), up(C, 2), up(E, 2), up(G, 2)}, 85, 1450);
    for (MilliHz n : {up(C, 2), up(E, 2), up(G, 2), up(C, 3)})
        struck(t, 510, n, Mallet, 940, level(5, 10));
    for (MilliHz n : {up(C), up(E), up(G)})
        harmonic(t, 510, heldBrass(n, 940, level(3, 10)));
    return t;
}

Track fanfare()
{
    // Three quick calls on G, up to C and E, and the full chord held, with a cymbal.
    Track t;
    for (int at : {0, 110, 220})
        harmonic(t, at, brass(G, 85));
    harmonic(t, 330, brass(up(C), 280));
    harmonic(t, 630, brass(up(E), 130));
    for (MilliHz n : {up(C), up(E), up(G), up(C, 2)})
        harmonic(t, 780, heldBrass(n, 670, level(6, 10)));
    noiseBurst(t, 780, 670, 260, 5000, true, level(18, 100), 3);
    return t;
}

Track fallingPhrase()
{
    // A muted horn stepping down by semitones, the last note sagging and shaking.
    Track t;
    MilliHz n = G;
    int at = 0;
    for (int i = 0; i < 3; ++i, at += 240, n = semitoneBelow(n)) {
        Voice v = brass(n, 220);
        v.brightPeak = level(55, 100);
        v.brightEnd = level(4, 10);
        harmonic(t, at, v);
    }
    Voice last = brass(n, 330);
    last.to = n * 97 / 100;
    last.brightPeak = level(55, 100);
    last.brightEnd = level(25, 100);
    last.releaseMs = 150;
    last.vibratoPermille = 20;
    last.vibratoRate = 6000;
    last.vibratoDelayMs = 60;
    harmonic(t, at, last);
    return t;
}

Track buzzThenFalling()
{
    Track t = buzz(350);
    t.mix(fallingPhrase(), samples(380));
    return t;
}

Track make(Id id)
{
    switch (id) {
    case Id::Click:
        return click();
    case Id::Tock:
        return tock();
    case Id::ShortFanfare:
        return shortFanfare();
    case Id::Sweep:
        return sweep();
    case Id::Womp:
        return womp();
    case Id::Groan:
        return groan();
    case Id::Chime:
        return chime();
    case Id::Buzz:
        return buzz();
    case Id::Jingle:
        return jingle();
    case Id::LongJingle:
        return longJingle();
    case Id::Fanfare:
        return fanfare();
    case Id::FallingPhrase:
        return fallingPhrase();
    case Id::BuzzThenFalling:
        return buzzThenFalling();
    case Id::Count:
        break;
    }
    return {};
}

} // namespace

std::vector<int16_t> render(Id id)
{
    const Kind kind = Sounds::of(id).kind;
    // The click is over too soon for fades: it starts at silence and dies away.
    const int fade = kind == Kind::Click ? 48 : FadeSamples;
    return finish(make(id), rmsTarget(kind), PeakCeiling, kind == Kind::Click ? 12 : fade, fade);
}

} // namespace Recipes

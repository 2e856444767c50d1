// The background music: eight bars at 80 beats a minute over C – G – Am – F –
// C – G – F – G, soft pads, a plucked arpeggio, a bass and a light beat. The
// mix wraps, so pad tails ringing past the last bar land on the first and
// the loop has no seam.
#include <array>

#include "game/sounds/game_sounds.h"
#include "game/sounds/synth.h"

namespace game::sounds {
namespace {

constexpr int kRate = 44100;
constexpr double kBeat = 0.75;
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 8;

struct Chord {
    int root;  // MIDI note of the bass
    std::array<int, 3> triad;
};

// Triads voiced close around middle C so the pads move by small steps.
constexpr std::array<Chord, kBars> kProgression{{
    {48, {60, 64, 67}},  // C
    {43, {59, 62, 67}},  // G over B
    {45, {60, 64, 69}},  // Am
    {41, {60, 65, 69}},  // F
    {48, {60, 64, 67}},  // C
    {43, {59, 62, 67}},  // G
    {41, {60, 65, 69}},  // F
    {43, {59, 62, 67}},  // G, leading back to C
}};

void Pad(Mixdown& mix, double start, const Chord& chord) {
    for (int note : chord.triad) {
        for (float side : {-1.0f, 1.0f}) {
            // A slight detune per side widens the pad.
            mix.Add(Tone{.start = start, .length = kBar + 0.5, .frequency = NoteHz(note + side * 0.06),
                         .wave = Wave::Saw, .harmonics = 6, .attack = 0.6, .release = 0.9, .vibratoHz = 0.3,
                         .vibratoCents = 4, .gain = 0.07f, .pan = side * 0.5f});
        }
    }
}

void Bass(Mixdown& mix, double start, const Chord& chord) {
    for (int beat : {0, 2})
        mix.Add(Tone{.start = start + beat * kBeat, .length = 2 * kBeat - 0.05, .frequency = NoteHz(chord.root),
                     .wave = Wave::Triangle, .harmonics = 5, .attack = 0.01, .decay = 0.9, .release = 0.2,
                     .gain = 0.32f});
}

// Eighth notes up and down the chord, an octave above the pad.
void Arpeggio(Mixdown& mix, double start, const Chord& chord) {
    const std::array<int, 8> steps{0, 1, 2, 3, 2, 1, 2, 1};
    for (int i = 0; i < 8; ++i) {
        const int step = steps[static_cast<std::size_t>(i)];
        const int note = step == 3 ? chord.triad[0] + 24 : chord.triad[static_cast<std::size_t>(step)] + 12;
        mix.Add(Tone{.start = start + i * kBeat / 2, .length = 0.45, .frequency = NoteHz(note), .wave = Wave::Triangle,
                     .harmonics = 9, .attack = 0.003, .decay = 0.16, .release = 0.05,
                     .gain = i % 4 == 0 ? 0.2f : 0.15f, .pan = i % 2 ? 0.35f : -0.35f});
    }
}

// Kick on one and three, a snap on two and four, hats on the off-beats.
void Beat(Mixdown& mix, double start, int bar) {
    for (int beat = 0; beat < 4; ++beat) {
        const double at = start + beat * kBeat;
        const auto seed = static_cast<std::uint64_t>(bar * 4 + beat);
        if (beat % 2 == 0)
            mix.Add(Tone{.start = at, .length = 0.3, .frequency = 105, .glideTo = 42, .attack = 0.002, .decay = 0.09,
                         .release = 0.05, .gain = 0.45f});
        else
            mix.Add(NoiseBurst{.start = at, .length = 0.14, .decay = 0.04, .release = 0.04, .lowpassFrom = 5000,
                               .lowpassTo = 5000, .highpass = 1200, .gain = 0.16f, .seed = 100 + seed});
        mix.Add(NoiseBurst{.start = at + kBeat / 2, .length = 0.05, .decay = 0.015, .release = 0.015,
                           .lowpassFrom = 13000, .lowpassTo = 13000, .highpass = 7000, .gain = 0.09f, .pan = 0.25f,
                           .seed = 500 + seed});
    }
}

// A few bell notes over the second half, answering the first.
void Melody(Mixdown& mix) {
    struct Note {
        double beat;
        int note;
    };
    const Note line[] = {{16, 76}, {17.5, 79}, {18, 81}, {20, 79}, {21.5, 76}, {22, 74}, {24, 72}, {25.5, 74},
                         {26, 76}, {28, 74}, {29, 71}, {30, 74}};
    for (const Note& n : line) {
        const double hz = NoteHz(n.note + 12);
        mix.Add(Tone{.start = n.beat * kBeat, .length = 1.4, .frequency = hz, .decay = 0.45, .release = 0.3,
                     .gain = 0.13f, .pan = -0.15f});
        mix.Add(Tone{.start = n.beat * kBeat, .length = 1.4, .frequency = hz * 2.76, .decay = 0.12, .release = 0.3,
                     .gain = 0.03f, .pan = -0.15f});
    }
}

}  // namespace

SynthesisedSound SynthesiseMusic() {
    Mixdown mix(kRate, 2, kBars * kBar);
    for (int bar = 0; bar < kBars; ++bar) {
        const double start = bar * kBar;
        const Chord& chord = kProgression[static_cast<std::size_t>(bar)];
        Pad(mix, start, chord);
        Bass(mix, start, chord);
        Arpeggio(mix, start, chord);
        Beat(mix, start, bar);
    }
    Melody(mix);
    return {"MusicMain", mix.ToPcm(0.8f)};
}

}  // namespace game::sounds

// The sound effects: short, soft-edged, each in its own register so that
// they stay apart when several play at once.
#include <utility>

#include "game/sounds/game_sounds.h"
#include "game/sounds/synth.h"

namespace game::sounds {
namespace {

constexpr int kRate = 44100;

// A struck bell: a few inharmonic partials, the higher ones dying sooner.
void Bell(Mixdown& mix, double start, double hz, double decay, float gain) {
    const double ratios[] = {1.0, 2.0, 2.76, 4.07};
    const float gains[] = {1.0f, 0.35f, 0.18f, 0.08f};
    for (int i = 0; i < 4; ++i) {
        const double partialDecay = decay / (1.0 + i);
        mix.Add(Tone{.start = start, .length = partialDecay * 4 + 0.03, .frequency = hz * ratios[i], .attack = 0.002,
                     .decay = partialDecay, .release = 0.03, .gain = gain * gains[i]});
    }
}

Tone Blip(double start, double hz, double glideTo, double decay, float gain) {
    return Tone{.start = start, .length = decay * 5 + 0.01, .frequency = hz, .glideTo = glideTo, .attack = 0.001,
                .decay = decay, .gain = gain};
}

// A short filtered noise hit.
NoiseBurst Tick(double start, double length, double lowpass, double highpass, float gain, std::uint64_t seed) {
    return NoiseBurst{.start = start, .length = length, .attack = 0.0005, .decay = length / 3, .release = length / 4,
                      .lowpassFrom = lowpass, .lowpassTo = lowpass, .highpass = highpass, .gain = gain, .seed = seed};
}

SynthesisedSound Finish(std::string name, const Mixdown& mix, float peak) { return {std::move(name), mix.ToPcm(peak)}; }

// An item lands in the tray: a small wooden tock.
SynthesisedSound ClickChess() {
    Mixdown mix(kRate, 1);
    mix.Add(Blip(0, 1100, 700, 0.022, 1.0f));
    mix.Add(Blip(0, 2300, 0, 0.008, 0.3f));
    mix.Add(Tick(0, 0.015, 6000, 1500, 0.4f, 11));
    return Finish("clickChess", mix, 0.7f);
}

// A pair clears: two chimes a fifth apart.
SynthesisedSound ClearChess() {
    Mixdown mix(kRate, 1);
    Bell(mix, 0.0, NoteHz(88), 0.22, 1.0f);
    Bell(mix, 0.06, NoteHz(95), 0.2, 0.8f);
    return Finish("clearChess", mix, 0.8f);
}

// A chest opens: a soft lid thump and air, then a rising arpeggio and sparkles.
SynthesisedSound OpenChest() {
    Mixdown mix(kRate, 1);
    mix.Add(Blip(0, 110, 180, 0.09, 0.7f));
    mix.Add(NoiseBurst{.start = 0, .length = 0.3, .decay = 0.12, .release = 0.075, .lowpassFrom = 800, .lowpassTo = 3000,
                       .highpass = 200, .gain = 0.35f, .seed = 21});
    const double arpeggio[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) Bell(mix, 0.15 + i * 0.07, NoteHz(arpeggio[i]), 0.3, 0.6f);
    const double sparkles[] = {2637, 3520, 3136, 4186, 3951};
    for (int i = 0; i < 5; ++i) mix.Add(Blip(0.55 + i * 0.09, sparkles[i], 0, 0.05, 0.18f));
    return Finish("openChest", mix, 0.8f);
}

// Coins are added: the classic two-step coin.
SynthesisedSound CollectionCoins() {
    Mixdown mix(kRate, 1);
    mix.Add(Tone{.start = 0, .length = 0.075, .frequency = NoteHz(83), .wave = Wave::Square, .harmonics = 5,
                 .attack = 0.001, .release = 0.01, .gain = 0.5f});
    mix.Add(Tone{.start = 0.075, .length = 0.4, .frequency = NoteHz(88), .wave = Wave::Square, .harmonics = 5,
                 .attack = 0.001, .decay = 0.12, .gain = 0.5f});
    return Finish("collectionCoinsSound", mix, 0.6f);
}

// Combo stars: one bright ding; the game raises its pitch star by star.
SynthesisedSound CollectionStar() {
    Mixdown mix(kRate, 1);
    mix.Add(Blip(0, NoteHz(91), 0, 0.12, 1.0f));
    mix.Add(Blip(0, NoteHz(103), 0, 0.05, 0.3f));
    mix.Add(Blip(0, NoteHz(115), 0, 0.025, 0.1f));
    return Finish("collectionStarSound", mix, 0.7f);
}

// A coin drops into the piggy bank: a metallic clink.
SynthesisedSound CollectPiggyBankCoins() {
    Mixdown mix(kRate, 1);
    const double partials[] = {2350, 3720, 5130, 6900};
    for (int i = 0; i < 4; ++i) mix.Add(Blip(0, partials[i], 0, 0.09 - i * 0.015, 1.0f / (1 + i)));
    mix.Add(Tick(0, 0.006, 12000, 3000, 0.5f, 31));
    return Finish("collectPiggyBankCoins", mix, 0.6f);
}

// The piggy bank is full: two clinks and a bright major chord.
SynthesisedSound CollectPiggyBankFull() {
    Mixdown mix(kRate, 1);
    for (double at : {0.0, 0.08}) {
        mix.Add(Blip(at, 2350, 0, 0.06, 0.6f));
        mix.Add(Blip(at, 3720, 0, 0.04, 0.3f));
    }
    const double chord[] = {88, 92, 95, 100};
    for (int i = 0; i < 4; ++i) Bell(mix, 0.16 + i * 0.025, NoteHz(chord[i]), 0.3, 0.5f);
    return Finish("collectPiggyBankFull", mix, 0.8f);
}

// Level passed: a brassy rising arpeggio onto a held major chord.
SynthesisedSound LevelPass() {
    Mixdown mix(kRate, 1);
    auto brass = [&](double start, double note, double length, float gain) {
        mix.Add(Tone{.start = start, .length = length, .frequency = NoteHz(note), .wave = Wave::Saw, .harmonics = 10,
                     .attack = 0.02, .decay = length * 0.8, .release = length * 0.35, .vibratoHz = 5,
                     .vibratoCents = length > 0.5 ? 8.0 : 0.0, .gain = gain});
    };
    brass(0.0, 72, 0.16, 0.5f);
    brass(0.13, 76, 0.16, 0.5f);
    brass(0.26, 79, 0.18, 0.5f);
    for (double note : {72.0, 76.0, 79.0, 84.0}) brass(0.42, note, 1.5, 0.35f);
    mix.Add(Blip(0.42, 65, 40, 0.15, 0.8f));  // a soft drum under the chord
    Bell(mix, 0.42, NoteHz(96), 0.4, 0.25f);
    return Finish("levelPass", mix, 0.85f);
}

// Level failed: a slow falling line that sags at its end.
SynthesisedSound LevelFail() {
    Mixdown mix(kRate, 1);
    const double notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i)
        mix.Add(Tone{.start = i * 0.3, .length = 0.32, .frequency = NoteHz(notes[i]), .wave = Wave::Triangle,
                     .harmonics = 7, .attack = 0.02, .release = 0.08, .gain = 0.6f});
    mix.Add(Tone{.start = 0.9, .length = 0.8, .frequency = NoteHz(64), .glideTo = NoteHz(62.5), .wave = Wave::Triangle,
                 .harmonics = 7, .attack = 0.02, .decay = 0.6, .release = 0.3, .vibratoHz = 5.5, .vibratoCents = 20,
                 .gain = 0.6f});
    return Finish("levelFail", mix, 0.7f);
}

// The clock freezes: a glassy crack, an icy shimmer and a cold hiss.
SynthesisedSound PropFreeze() {
    Mixdown mix(kRate, 1);
    mix.Add(Tick(0, 0.012, 14000, 4000, 0.6f, 41));
    mix.Add(NoiseBurst{.start = 0, .length = 0.95, .attack = 0.05, .decay = 0.35, .release = 0.24, .lowpassFrom = 12000,
                       .lowpassTo = 4000, .highpass = 3000, .gain = 0.25f, .seed = 42});
    const double cluster[] = {1568, 2093, 2637};
    for (int i = 0; i < 3; ++i)
        mix.Add(Tone{.start = 0.02 + i * 0.05, .length = 1.0, .frequency = cluster[i], .attack = 0.01, .decay = 0.3,
                     .vibratoHz = 7, .vibratoCents = 15, .gain = 0.4f});
    return Finish("propFreeze", mix, 0.7f);
}

// A tip: a quick upward sweep that opens into two bells.
SynthesisedSound PropTip() {
    Mixdown mix(kRate, 1);
    mix.Add(Tone{.start = 0, .length = 0.25, .frequency = 700, .glideTo = 1400, .attack = 0.01, .decay = 0.12,
                 .gain = 0.6f});
    Bell(mix, 0.18, NoteHz(84), 0.22, 0.6f);
    Bell(mix, 0.26, NoteHz(91), 0.22, 0.5f);
    return Finish("propTip", mix, 0.7f);
}

// A soft, round explosion.
SynthesisedSound Boom() {
    Mixdown mix(kRate, 1);
    mix.Add(Tone{.start = 0, .length = 0.8, .frequency = 130, .glideTo = 38, .attack = 0.003, .decay = 0.25,
                 .gain = 1.0f});
    mix.Add(NoiseBurst{.start = 0, .length = 0.85, .attack = 0.0005, .decay = 0.2, .release = 0.2, .lowpassFrom = 2000,
                       .lowpassTo = 200, .highpass = 30, .gain = 0.7f, .seed = 51});
    return Finish("boom", mix, 0.85f);
}

// A prop is gained: two rising bubbles and a faint bell.
SynthesisedSound GetProps() {
    Mixdown mix(kRate, 1);
    mix.Add(Blip(0, 500, 900, 0.035, 0.8f));
    mix.Add(Blip(0.09, 750, 1350, 0.05, 0.8f));
    Bell(mix, 0.12, NoteHz(96), 0.1, 0.15f);
    return Finish("getProps", mix, 0.7f);
}

// A dry tick: a falling blip over a burst of filtered noise.
struct DryTick {
    double hz, glideTo, decay;
    double noiseLength, lowpass, highpass;
    float noiseGain;
    std::uint64_t seed;
};
SynthesisedSound MakeDryTick(std::string name, const DryTick& t, float peak) {
    Mixdown mix(kRate, 1);
    mix.Add(Blip(0, t.hz, t.glideTo, t.decay, 1.0f));
    mix.Add(Tick(0, t.noiseLength, t.lowpass, t.highpass, t.noiseGain, t.seed));
    return Finish(std::move(name), mix, peak);
}

// A button press: a very short, dry tick.
SynthesisedSound ClickSound() { return MakeDryTick("clickSound", {1800, 1400, 0.009, 0.004, 9000, 2000, 0.4f, 61}, 0.5f); }

// A combo step: a bright two-note chime; the game raises its pitch step by step.
SynthesisedSound ComboStep() {
    Mixdown mix(kRate, 1);
    Bell(mix, 0, NoteHz(84), 0.12, 0.8f);
    Bell(mix, 0.05, NoteHz(91), 0.14, 0.7f);
    return Finish("comboStep", mix, 0.7f);
}

// A second of the last ten: a harder, wooden tick.
SynthesisedSound ClockTick() { return MakeDryTick("clockTick", {1500, 1100, 0.012, 0.01, 7000, 2500, 0.5f, 71}, 0.6f); }

// A second item of another kind: two low falling boops, "no".
SynthesisedSound WrongPair() {
    Mixdown mix(kRate, 1);
    for (int i = 0; i < 2; ++i)
        mix.Add(Tone{.start = i * 0.11, .length = 0.1, .frequency = NoteHz(55 - i * 3), .wave = Wave::Square,
                     .harmonics = 4, .attack = 0.004, .decay = 0.05, .release = 0.02, .gain = 0.45f});
    return Finish("wrongPair", mix, 0.6f);
}

// An item is sent back to the board: a short falling whoosh.
SynthesisedSound RecallItem() {
    Mixdown mix(kRate, 1);
    mix.Add(NoiseBurst{.start = 0, .length = 0.28, .attack = 0.03, .decay = 0.1, .release = 0.06, .lowpassFrom = 6000,
                       .lowpassTo = 900, .highpass = 300, .gain = 0.6f, .seed = 81});
    mix.Add(Tone{.start = 0, .length = 0.22, .frequency = 900, .glideTo = 420, .attack = 0.01, .decay = 0.08,
                 .gain = 0.35f});
    return Finish("recallItem", mix, 0.6f);
}

}  // namespace

std::vector<SynthesisedSound> SynthesiseEffects() {
    std::vector<SynthesisedSound> sounds;
    for (auto make : {ClickChess, ClearChess, OpenChest, CollectionCoins, CollectionStar, CollectPiggyBankCoins,
                      CollectPiggyBankFull, LevelPass, LevelFail, PropFreeze, PropTip, Boom, GetProps, ClickSound,
                      ComboStep, ClockTick, WrongPair, RecallItem})
        sounds.push_back(make());
    return sounds;
}

}  // namespace game::sounds

#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/pcm_data.h"

namespace game::sounds {

using engine::PcmData;

enum class Wave { Sine, Triangle, Square, Saw };

// One synthesised note: a waveform made of its first harmonics (kept under
// the Nyquist limit, so nothing aliases), an attack, an exponential decay and
// a short release to silence at its end, so no note clicks.
struct Tone {
    double start = 0;      // seconds
    double length = 0.2;   // seconds, release included
    double frequency = 440;
    double glideTo = 0;    // Hz reached at the end (exponential glide); 0 holds the pitch
    Wave wave = Wave::Sine;
    int harmonics = 8;     // for the non-sine waves
    double attack = 0.004;
    double decay = 1e9;    // time constant of the fall after the attack, seconds
    double release = 0.02;
    double vibratoHz = 0;
    double vibratoCents = 0;
    float gain = 1;
    float pan = 0;         // -1 left … 1 right
};

// Filtered white noise: hats, thumps, whooshes.
struct NoiseBurst {
    double start = 0;
    double length = 0.1;
    double attack = 0.002;
    double decay = 1e9;
    double release = 0.01;
    double lowpassFrom = 20000;  // Hz, swept to lowpassTo over the burst
    double lowpassTo = 20000;
    double highpass = 0;         // Hz, 0 for none
    float gain = 1;
    float pan = 0;
    std::uint64_t seed = 1;
};

// A float mix of tones and noise. A plain mix grows to hold the last tail;
// a loop has a fixed length and folds whatever runs past its end back onto
// its start, so it joins without a seam.
class Mixdown {
public:
    Mixdown(int sampleRate, int channels);
    Mixdown(int sampleRate, int channels, double loopSeconds);

    void Add(const Tone& tone);
    void Add(const NoiseBurst& noise);

    // 16-bit samples, scaled so that the loudest one reaches peak (0..1).
    PcmData ToPcm(float peak) const;

    int SampleRate() const { return rate_; }

private:
    void Reserve(std::int64_t firstFrame, std::int64_t count);
    void Put(std::int64_t frame, float value, float pan);

    int rate_;
    int channels_;
    bool wraps_;
    std::int64_t frames_;
    std::vector<float> mix_;  // interleaved
};

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midiNote);

}  // namespace game::sounds

/*
 * Sums tones and filtered noise into a float buffer and converts the total to 16-bit samples. Each
 * Add makes room for its sound, computes a waveform or noise value times an envelope for every
 * frame, and passes it to Put, which places it in time and across the channels. Sums may exceed 1
 * while mixing, because ToPcm scales the whole buffer by its loudest sample; gains therefore
 * matter only relative to each other.
 */
#include "game/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random/random.h"

namespace game::sounds {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// Attack ramp, exponential fall, and a release that ends exactly at zero.
double Envelope(double t, double length, double attack, double decay, double release) {
    if (t < 0 || t >= length) return 0;
    // With attack 0.01 and decay 0.1 the level is 0.5 at t = 0.005 and about 0.37 at t = 0.11. An
    // attack of zero never reaches the division.
    double level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    const double untilEnd = length - t;
    if (untilEnd < release) level *= untilEnd / release;
    return level;
}

// Sum of harmonics for a phase in cycles, limited to those under the Nyquist frequency.
double WaveValue(Wave wave, double phase, double frequency, int harmonics, int sampleRate) {
    if (wave == Wave::Sine) return std::sin(kTau * phase);
    const double nyquist = sampleRate * 0.5;
    double sum = 0;
    // Harmonics above Nyquist would fold back as false tones. At 44100 Hz a 5000 Hz note stops
    // after k = 4, since 25000 exceeds 22050.
    for (int k = 1; k <= harmonics && k * frequency < nyquist; ++k) {
        const double x = std::sin(kTau * phase * k);
        switch (wave) {
            case Wave::Saw: sum += x / k; break;
            case Wave::Square:
                if (k % 2) sum += x / k;
                break;
            case Wave::Triangle:
                // Odd harmonics alternate in sign and fall with the square: 1, -1/9, 1/25, -1/49.
                if (k % 2) sum += ((k / 2) % 2 ? -x : x) / (k * k);
                break;
            case Wave::Sine: break;
        }
    }
    return wave == Wave::Triangle ? sum * 0.81 : sum * 0.6;
}

}  // namespace

// Note 69 gives 440 Hz and 81 gives 880; fractions such as 62.5 land between semitones.
double NoteHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

Mixdown::Mixdown(int sampleRate, int channels) : rate_(sampleRate), channels_(channels), wraps_(false), frames_(0) {}

// At least one frame is kept because Put takes the remainder by frames_. The buffer is sized from
// frames_, so that member must be declared before mix_.
Mixdown::Mixdown(int sampleRate, int channels, double loopSeconds)
    : rate_(sampleRate),
      channels_(channels),
      wraps_(true),
      frames_(std::max<std::int64_t>(1, std::llround(loopSeconds * sampleRate))),
      mix_(static_cast<std::size_t>(frames_ * channels), 0.0f) {}

void Mixdown::Reserve(std::int64_t firstFrame, std::int64_t count) {
    // A loop keeps its fixed length; otherwise the buffer grows with silence to the end of the
    // latest sound.
    if (wraps_ || firstFrame + count <= frames_) return;
    frames_ = firstFrame + count;
    mix_.resize(static_cast<std::size_t>(frames_ * channels_), 0.0f);
}

void Mixdown::Put(std::int64_t frame, float value, float pan) {
    // The remainder of a negative number is negative in C++, hence the second step: in a loop of
    // 100 frames, -3 becomes 97 and 105 becomes 5.
    if (wraps_) frame = ((frame % frames_) + frames_) % frames_;
    if (frame < 0 || frame >= frames_) return;
    const auto at = static_cast<std::size_t>(frame * channels_);
    if (channels_ == 1) {
        mix_[at] += value;
        return;
    }
    // Constant-power pan.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    // The factor of root two keeps a centred sound at its full value in both channels; hard left
    // gives 1.41 and 0.
    mix_[at] += static_cast<float>(value * std::cos(angle) * std::numbers::sqrt2);
    mix_[at + 1] += static_cast<float>(value * std::sin(angle) * std::numbers::sqrt2);
}

void Mixdown::Add(const Tone& tone) {
    const auto first = static_cast<std::int64_t>(std::llround(tone.start * rate_));
    const auto count = static_cast<std::int64_t>(std::llround(tone.length * rate_));
    Reserve(first, count);
    // Gliding in the logarithm makes pitch move evenly: 130 to 38 Hz passes about 70 Hz halfway. A
    // glideTo of zero holds the pitch.
    const double glide = tone.glideTo > 0 ? std::log(tone.glideTo / tone.frequency) : 0.0;
    double phase = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        double frequency = tone.frequency * std::exp(glide * t / tone.length);
        if (tone.vibratoHz > 0)
            frequency *= std::pow(2.0, tone.vibratoCents / 1200.0 * std::sin(kTau * tone.vibratoHz * t));
        const double value = WaveValue(tone.wave, phase, frequency, tone.harmonics, rate_) *
                             Envelope(t, tone.length, tone.attack, tone.decay, tone.release);
        Put(first + i, static_cast<float>(value * tone.gain), tone.pan);
        // Phase is accumulated, not computed from t, so a changing frequency causes no jumps.
        // Dropping whole cycles leaves every harmonic unchanged.
        phase += frequency / rate_;
        phase -= std::floor(phase);
    }
}

void Mixdown::Add(const NoiseBurst& noise) {
    // Seeding from the burst makes the same noise come out on each run.
    engine::Random random(noise.seed);
    const auto first = static_cast<std::int64_t>(std::llround(noise.start * rate_));
    const auto count = static_cast<std::int64_t>(std::llround(noise.length * rate_));
    Reserve(first, count);
    double low = 0;
    double lowForHigh = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        const double white = random.Value() * 2.0 - 1.0;
        // One-pole filters; the low-pass corner sweeps exponentially.
        const double cutoff = noise.lowpassFrom * std::pow(noise.lowpassTo / noise.lowpassFrom, t / noise.length);
        const double a = 1.0 - std::exp(-kTau * std::min(cutoff, rate_ * 0.45) / rate_);
        low += a * (white - low);
        double value = low;
        if (noise.highpass > 0) {
            const double b = 1.0 - std::exp(-kTau * noise.highpass / rate_);
            // The high-pass is what remains after subtracting a slower low-pass of the same
            // signal.
            lowForHigh += b * (low - lowForHigh);
            value = low - lowForHigh;
        }
        value *= Envelope(t, noise.length, noise.attack, noise.decay, noise.release);
        Put(first + i, static_cast<float>(value * noise.gain), noise.pan);
    }
}

PcmData Mixdown::ToPcm(float peak) const {
    float loudest = 0;
    for (float s : mix_) loudest = std::max(loudest, std::abs(s));
    // A silent mix gets scale 0 instead of a division by zero. With peak 0.8 the loudest sample
    // becomes 26214 in magnitude.
    const double scale = loudest > 0 ? peak / loudest : 0.0;
    PcmData pcm;
    pcm.channels = channels_;
    pcm.sampleRate = rate_;
    pcm.samples.reserve(mix_.size());
    for (float s : mix_)
        pcm.samples.push_back(static_cast<std::int16_t>(std::clamp(std::lround(s * scale * 32767.0), -32767L, 32767L)));
    return pcm;
}

}  // namespace game::sounds

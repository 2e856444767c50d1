/*
 * Makes test tones and measures rendered sound, so that audio tests can compare numbers instead of
 * listening. SinePcm and SineClip supply the input; Left takes one channel out of a stereo mix,
 * and the other helpers measure its pitch, loudness or the share of one tone.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::testing_audio {

// A mono sine clip at 44.1 kHz.
inline PcmData SinePcm(double hz, double seconds, double amplitude = 0.5) {
    // Rate and channel count are the defaults of PcmData.
    PcmData pcm;
    const auto frames = static_cast<std::size_t>(seconds * pcm.sampleRate);
    for (std::size_t i = 0; i < frames; ++i)
        pcm.samples.push_back(static_cast<std::int16_t>(
            std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / pcm.sampleRate))));
    return pcm;
}

// The name holds the frequency cut to a whole number: 441 gives "sine441".
inline std::shared_ptr<const AudioClip> SineClip(double hz, double seconds, double amplitude = 0.5) {
    return AudioClip::FromPcm("sine" + std::to_string(static_cast<int>(hz)), SinePcm(hz, seconds, amplitude));
}

// The left channel of interleaved stereo.
inline std::vector<float> Left(const std::vector<float>& stereo, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    std::vector<float> left;
    // The bounds count frames, two samples each. The default end wraps to SIZE_MAX - 1 when
    // doubled, still past any vector.
    for (std::size_t i = from * 2; i < stereo.size() && i < to * 2; i += 2) left.push_back(stereo[i]);
    return left;
}

// Zero counts as positive, so -1, 0, 1 is one crossing and not two.
inline int ZeroCrossings(const std::vector<float>& signal) {
    int count = 0;
    for (std::size_t i = 1; i < signal.size(); ++i)
        if ((signal[i - 1] < 0) != (signal[i] < 0)) ++count;
    return count;
}

inline double Rms(const std::vector<float>& signal) {
    double sum = 0;
    for (float s : signal) sum += static_cast<double>(s) * s;
    return signal.empty() ? 0 : std::sqrt(sum / static_cast<double>(signal.size()));
}

// Strength of one frequency in the signal (Goertzel), comparable between
// frequencies of the same signal.
inline double ToneLevel(const std::vector<float>& signal, double hz, int sampleRate) {
    const double w = 2 * std::numbers::pi * hz / sampleRate;
    double s1 = 0, s2 = 0;
    for (float x : signal) {
        const double s0 = x + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Dividing by the length makes a steady sine of amplitude 0.5 measure about 0.25, however long
    // the signal.
    return std::sqrt(s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) / static_cast<double>(signal.size());
}

}  // namespace engine::testing_audio

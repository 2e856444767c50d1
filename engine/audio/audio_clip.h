#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/pcm_data.h"
#include "engine/audio/pcm_stream.h"

namespace engine {

// A sound, immutable once loaded and shared by every source that plays it.
// Short effects are decoded whole; a streamed clip (music) keeps its encoded
// file and is decoded chunk by chunk while it plays.
class AudioClip {
public:
    // "audio/<name>" from the built-in assets, a .wav or .ogg file. Nothing,
    // with one error line naming the clip, when it is missing or broken.
    static std::shared_ptr<const AudioClip> Load(std::string_view name);
    static std::shared_ptr<const AudioClip> LoadStreamed(std::string_view name);

    // The same from a file's bytes (WAV or Ogg Vorbis, told by its header).
    static std::shared_ptr<const AudioClip> FromBytes(std::string name, std::vector<std::uint8_t> bytes,
                                                      bool streamed = false);
    static std::shared_ptr<const AudioClip> FromPcm(std::string name, PcmData pcm);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    std::int64_t FrameCount() const { return frameCount_; }
    // Seconds at pitch 1.
    double Length() const { return sampleRate_ > 0 ? static_cast<double>(frameCount_) / sampleRate_ : 0.0; }
    bool Streamed() const { return streamed_; }

    // The decoded samples; empty for a clip streamed from an encoded file.
    const PcmData& Pcm() const { return *pcm_; }
    // Samples from the first frame on, chunk by chunk.
    std::unique_ptr<PcmStream> OpenStream() const;

private:
    AudioClip() = default;
    static std::shared_ptr<const AudioClip> Decoded(std::string name, PcmData pcm, bool streamed);

    std::string name_;
    int channels_ = 1;
    int sampleRate_ = 44100;
    std::int64_t frameCount_ = 0;
    std::shared_ptr<const PcmData> pcm_ = std::make_shared<PcmData>();
    std::shared_ptr<const std::vector<std::uint8_t>> oggFile_;  // set for a streamed Ogg clip
    bool streamed_ = false;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/audio/pcm_data.h"

namespace engine {

// Samples handed out a chunk at a time, for music that is decoded while it plays.
class PcmStream {
public:
    virtual ~PcmStream() = default;
    virtual int Channels() const = 0;
    virtual int SampleRate() const = 0;
    // Fills whole frames into out (interleaved); returns how many frames were
    // written, fewer than asked only at the end of the sound (or on a decoding
    // error, which the stream logs once).
    virtual int Read(std::span<std::int16_t> out) = 0;
    // Back to the first frame; false if that is impossible.
    virtual bool Rewind() = 0;
};

// Streams samples that are already decoded.
class MemoryPcmStream : public PcmStream {
public:
    explicit MemoryPcmStream(std::shared_ptr<const PcmData> pcm) : pcm_(std::move(pcm)) {}
    int Channels() const override { return pcm_->channels; }
    int SampleRate() const override { return pcm_->sampleRate; }
    int Read(std::span<std::int16_t> out) override;
    bool Rewind() override {
        next_ = 0;
        return true;
    }

private:
    std::shared_ptr<const PcmData> pcm_;
    std::size_t next_ = 0;
};

}  // namespace engine

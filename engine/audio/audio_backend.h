#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class AudioClip;

// One playing voice of the output: a whole clip, or a queue of streamed chunks.
using ChannelId = std::uint32_t;
enum class ChannelState { Stopped, Playing, Paused };

// What the mixer needs from an output. The OpenAL backend mixes for real (on
// a device or into a loopback buffer); the silent one only keeps time, so
// that playing, finishing and looping behave the same without a device.
class AudioBackend {
public:
    static constexpr int kStreamSlots = 4;

    virtual ~AudioBackend() = default;

    // False for an output that only keeps time: it is never handed samples
    // (streams are not decoded for it), only clips and their lengths.
    virtual bool TakesSamples() const { return true; }

    // 0 when the output has no channel left.
    virtual ChannelId OpenChannel() = 0;
    virtual void CloseChannel(ChannelId channel) = 0;
    virtual void SetGain(ChannelId channel, float gain) = 0;
    virtual void SetPitch(ChannelId channel, float pitch) = 0;

    // Starts a decoded clip from its first frame. The caller keeps the clip
    // alive for as long as the channel may play it.
    virtual void PlayClip(ChannelId channel, const std::shared_ptr<const AudioClip>& clip, bool loop) = 0;
    virtual void SetLooping(ChannelId channel, bool loop) = 0;

    // Streaming: drops whatever is queued; chunks queued afterwards play one
    // after another once the channel is resumed.
    virtual void ResetStream(ChannelId channel) = 0;
    // Chunk slots free for QueueChunk (finished chunks are recycled here).
    virtual int FreeStreamSlots(ChannelId channel) = 0;
    virtual void QueueChunk(ChannelId channel, std::span<const std::int16_t> samples, int channels, int sampleRate) = 0;

    virtual void Pause(ChannelId channel) = 0;
    // Plays from where the channel is (also after a stream ran dry).
    virtual void Resume(ChannelId channel) = 0;
    virtual void Stop(ChannelId channel) = 0;
    virtual ChannelState State(ChannelId channel) = 0;
    // Frames played since the clip or stream was started: a looping clip
    // wraps round to 0, a stream counts on across its chunks; pauses hold it.
    virtual double PlayedFrames(ChannelId channel) = 0;

    // Real seconds since the last call; the silent output moves its voices on.
    virtual void Advance(double seconds) = 0;
    // Loopback only: mixes the next frames into out (interleaved stereo floats).
    virtual bool Render(std::span<float> stereoOut) = 0;
};

// The default device, or nothing (with the reason) when there is none or it
// would be OpenAL's own silent driver.
struct DeviceOpen {
    std::unique_ptr<AudioBackend> backend;
    std::string whyNot;
};
DeviceOpen OpenOpenAlDevice();
std::unique_ptr<AudioBackend> OpenOpenAlLoopback(int sampleRate, std::string& whyNot);
std::unique_ptr<AudioBackend> MakeSilentBackend();

}  // namespace engine

// The output without a device: nothing is heard, but every channel keeps
// time on the game's clock, so clips finish, loop and stream as they would.
#include <cmath>
#include <deque>
#include <unordered_map>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

// For a whole clip, position runs from its first frame. For a stream it runs from the start of the
// front chunk, and streamedFrames holds everything before that.
struct SilentChannel {
    ChannelState state = ChannelState::Stopped;
    float pitch = 1;
    int sampleRate = 44100;
    bool loop = false;
    bool streaming = false;
    double position = 0;         // frames into the clip or the front chunk
    double streamedFrames = 0;   // frames of the chunks already played
    std::int64_t clipFrames = 0;
    std::deque<std::int64_t> queued;  // frames of each queued chunk
};

// Time moves only in Advance, by the seconds it is given, so the same calls lead to the same
// states whatever the wall clock does.
class SilentBackend : public AudioBackend {
public:
    // Tells AudioSystem not to decode: it then plays streamed clips through PlayClip as well,
    // where the frame count is enough.
    bool TakesSamples() const override { return false; }

    ChannelId OpenChannel() override {
        // Ids start at 1, which leaves 0 to mean no channel.
        channels_.emplace(++lastId_, SilentChannel{});
        return lastId_;
    }
    void CloseChannel(ChannelId id) override { channels_.erase(id); }
    void SetGain(ChannelId, float) override {}
    void SetPitch(ChannelId id, float pitch) override {
        if (SilentChannel* c = Find(id)) c->pitch = pitch;
    }

    // Keeps the clip's length and rate but no reference to the clip itself.
    void PlayClip(ChannelId id, const std::shared_ptr<const AudioClip>& clip, bool loop) override {
        SilentChannel* c = Find(id);
        if (!c || !clip) return;
        c->streaming = false;
        c->queued.clear();
        c->clipFrames = clip->FrameCount();
        c->sampleRate = clip->SampleRate();
        c->loop = loop;
        c->position = 0;
        c->streamedFrames = 0;
        c->state = ChannelState::Playing;
    }

    void SetLooping(ChannelId id, bool loop) override {
        if (SilentChannel* c = Find(id)) c->loop = loop;
    }

    // Leaves the channel stopped; it runs once a chunk is queued and Resume is called.
    void ResetStream(ChannelId id) override {
        SilentChannel* c = Find(id);
        if (!c) return;
        c->state = ChannelState::Stopped;
        c->streaming = true;
        c->loop = false;
        c->queued.clear();
        c->position = 0;
        c->streamedFrames = 0;
    }

    int FreeStreamSlots(ChannelId id) override {
        SilentChannel* c = Find(id);
        if (!c) return 0;
        // Played chunks leave the queue in Advance, so the result does not grow between two
        // Advance calls unless the stream is reset or replaced by a clip.
        return kStreamSlots - static_cast<int>(c->queued.size());
    }

    void QueueChunk(ChannelId id, std::span<const std::int16_t> samples, int channels, int sampleRate) override {
        SilentChannel* c = Find(id);
        if (!c || static_cast<int>(c->queued.size()) >= kStreamSlots || samples.empty()) return;
        c->sampleRate = sampleRate;
        // Samples are interleaved: 16384 of them in stereo are 8192 frames.
        c->queued.push_back(static_cast<std::int64_t>(samples.size()) / channels);
    }

    void Pause(ChannelId id) override {
        if (SilentChannel* c = Find(id); c && c->state == ChannelState::Playing) c->state = ChannelState::Paused;
    }
    void Resume(ChannelId id) override {
        SilentChannel* c = Find(id);
        if (!c) return;
        if (c->state == ChannelState::Stopped && !c->streaming) c->position = 0;  // a finished clip starts over
        c->state = ChannelState::Playing;
        // A stream with nothing queued cannot run, so it falls straight back to stopped.
        if (c->streaming && c->queued.empty()) c->state = ChannelState::Stopped;
    }
    void Stop(ChannelId id) override {
        if (SilentChannel* c = Find(id)) c->state = ChannelState::Stopped;
    }
    ChannelState State(ChannelId id) override {
        SilentChannel* c = Find(id);
        return c ? c->state : ChannelState::Stopped;
    }
    double PlayedFrames(ChannelId id) override {
        SilentChannel* c = Find(id);
        if (!c) return 0;
        return c->streaming ? c->streamedFrames + c->position : c->position;
    }

    void Advance(double seconds) override {
        for (auto& [id, c] : channels_) {
            if (c.state != ChannelState::Playing) continue;
            // Half a second at 44100 Hz and pitch 2 moves on by 44100 frames.
            c.position += seconds * c.sampleRate * c.pitch;
            if (c.streaming)
                ConsumeChunks(c);
            else
                FinishOrLoop(c);
        }
    }

    bool Render(std::span<float>) override { return false; }

private:
    // The remainder is kept so that loops do not drift, even when one step spans several rounds:
    // length 1000 and position 2300 give 300. An empty clip stops even when looping, which also
    // keeps fmod from dividing by zero.
    static void FinishOrLoop(SilentChannel& c) {
        const auto length = static_cast<double>(c.clipFrames);
        if (c.position < length) return;
        if (c.loop && length > 0) {
            c.position = std::fmod(c.position, length);
        } else {
            c.position = 0;
            c.state = ChannelState::Stopped;
        }
    }

    // One step may pass several chunks. At position 9000 with 8192 frames in front, that chunk is
    // dropped, streamedFrames grows by 8192 and position becomes 808 in the next one.
    static void ConsumeChunks(SilentChannel& c) {
        while (!c.queued.empty() && c.position >= static_cast<double>(c.queued.front())) {
            c.position -= static_cast<double>(c.queued.front());
            c.streamedFrames += static_cast<double>(c.queued.front());
            c.queued.pop_front();
        }
        if (c.queued.empty()) {
            // Time beyond the last chunk is discarded, so chunks queued later start from their
            // first frame. streamedFrames stays, and PlayedFrames goes on from there.
            c.position = 0;
            c.state = ChannelState::Stopped;  // ran dry
        }
    }

    SilentChannel* Find(ChannelId id) {
        auto it = channels_.find(id);
        return it == channels_.end() ? nullptr : &it->second;
    }

    ChannelId lastId_ = 0;
    std::unordered_map<ChannelId, SilentChannel> channels_;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSilentBackend() { return std::make_unique<SilentBackend>(); }

}  // namespace engine

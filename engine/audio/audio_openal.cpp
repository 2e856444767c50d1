// The OpenAL output: a real device (OpenAL Soft on desktops, the browser's
// Web Audio through emscripten's OpenAL), or a loopback device that mixes into
// a caller's buffer (openal_loopback_*.cpp).
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/openal_backend.h"

namespace engine {
namespace {

// Samples are 16-bit throughout; a channel count other than 2 is treated as mono.
ALenum FormatOf(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

// One OpenAL source with its own stream buffers. A stream buffer is either queued on the source or
// listed in freeBuffers, never both, so a buffer still being played is not refilled.
struct Channel {
    ALuint source = 0;
    std::vector<ALuint> streamBuffers;  // made on first streaming use
    std::vector<ALuint> freeBuffers;
    double unqueuedFrames = 0;  // frames of stream chunks played and taken off the queue
};

// Cache entry for a whole clip. The weak pointer lets the clip die while its samples are still
// cached, and a buffer of 0 means none has been generated yet.
struct ClipBuffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
};

// OpenAL calls act on whichever context is current, so each public method makes its own context
// current, directly or through Find, before it touches a source or buffer. Ids that are not in the
// map are ignored.
class OpenAlBackend : public AudioBackend {
public:
    // Takes over the device and context; the destructor destroys and closes them.
    OpenAlBackend(ALCdevice* device, ALCcontext* context, RenderSamples render)
        : device_(device), context_(context), render_(render) {}

    // The order matters: sources go first because OpenAL will not delete a buffer that is still
    // attached to one. The context must stop being current before it is destroyed, and must be
    // gone before its device closes.
    ~OpenAlBackend() override {
        Bind();
        for (auto& [id, channel] : channels_) Release(channel);
        for (auto& [key, entry] : clipBuffers_) alDeleteBuffers(1, &entry.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    ChannelId OpenChannel() override {
        Bind();
        // Clears an older error so that the check below tells only about alGenSources.
        alGetError();
        Channel channel;
        alGenSources(1, &channel.source);
        // 0 means no channel was available. Real ids start at 1, so the two cannot be confused.
        if (alGetError() != AL_NO_ERROR) return 0;
        // Effects and music are not placed in space: no panning, no distance fall-off.
        alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(channel.source, AL_POSITION, 0, 0, 0);
        alSourcef(channel.source, AL_ROLLOFF_FACTOR, 0);
        // Ids count up and are not handed out again after a close, so a stale id does not reach a
        // newer channel.
        const ChannelId id = ++lastId_;
        channels_.emplace(id, std::move(channel));
        return id;
    }

    void CloseChannel(ChannelId id) override {
        Bind();
        auto it = channels_.find(id);
        if (it == channels_.end()) return;
        Release(it->second);
        channels_.erase(it);
    }

    void SetGain(ChannelId id, float gain) override {
        if (Channel* c = Find(id)) alSourcef(c->source, AL_GAIN, gain);
    }

    void SetPitch(ChannelId id, float pitch) override {
        if (Channel* c = Find(id)) alSourcef(c->source, AL_PITCH, pitch);
    }

    void PlayClip(ChannelId id, const std::shared_ptr<const AudioClip>& clip, bool loop) override {
        Channel* c = Find(id);
        if (!c || !clip) return;
        const ALuint buffer = BufferFor(clip);
        // The buffer is fetched before the source is touched, so a clip that cannot be uploaded
        // leaves the channel as it was.
        if (!buffer) return;
        // OpenAL refuses a new AL_BUFFER on a playing or paused source, so it has to stop first.
        alSourceStop(c->source);
        alSourcei(c->source, AL_BUFFER, static_cast<ALint>(buffer));
        c->freeBuffers = c->streamBuffers;  // setting a buffer unqueued any stream
        c->unqueuedFrames = 0;
        alSourcei(c->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(c->source);
    }

    void SetLooping(ChannelId id, bool loop) override {
        if (Channel* c = Find(id)) alSourcei(c->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }

    // Readies the channel for streaming but starts nothing: the caller queues chunks, then calls
    // Resume. Setting buffer 0 detaches a whole clip or empties the old queue, which is why every
    // stream buffer counts as free afterwards.
    void ResetStream(ChannelId id) override {
        Channel* c = Find(id);
        if (!c) return;
        alSourceStop(c->source);
        alSourcei(c->source, AL_BUFFER, 0);
        // A looping source would replay its queue and not give played buffers back. Streams loop
        // by having the reader carry on from the start instead.
        alSourcei(c->source, AL_LOOPING, AL_FALSE);
        // The buffers are generated once and then reused by later streams until the channel is
        // released.
        if (c->streamBuffers.empty()) {
            c->streamBuffers.resize(kStreamSlots);
            alGenBuffers(kStreamSlots, c->streamBuffers.data());
        }
        c->freeBuffers = c->streamBuffers;
        c->unqueuedFrames = 0;
    }

    // More than a query: it takes played buffers off the queue, and a running stream gets its
    // slots back only here. With 1 buffer free and 2 processed it returns 3.
    int FreeStreamSlots(ChannelId id) override {
        Channel* c = Find(id);
        if (!c) return 0;
        ALint processed = 0;
        alGetSourcei(c->source, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0) {
            ALuint done = 0;
            alSourceUnqueueBuffers(c->source, 1, &done);
            // Measured now, because the next QueueChunk overwrites the buffer and its size. The
            // sum makes up for the source offset, which drops by the same amount when the buffer
            // leaves the queue.
            c->unqueuedFrames += FramesIn(done);
            c->freeBuffers.push_back(done);
        }
        return static_cast<int>(c->freeBuffers.size());
    }

    // A chunk is dropped when no buffer is free, so call FreeStreamSlots first and queue no more
    // than it returned.
    void QueueChunk(ChannelId id, std::span<const std::int16_t> samples, int channels, int sampleRate) override {
        Channel* c = Find(id);
        if (!c || c->freeBuffers.empty() || samples.empty()) return;
        const ALuint buffer = c->freeBuffers.back();
        c->freeBuffers.pop_back();
        // alBufferData copies the samples, so the caller may reuse its memory at once.
        alBufferData(buffer, FormatOf(channels), samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     sampleRate);
        alSourceQueueBuffers(c->source, 1, &buffer);
    }

    void Pause(ChannelId id) override {
        if (Channel* c = Find(id); c && SourceState(*c) == AL_PLAYING) alSourcePause(c->source);
    }

    // Also starts a stream after ResetStream and restarts one that ran dry. alSourcePlay on a
    // playing source would begin again from the front, hence the state check. A stopped source
    // starts at the head of its queue, so played buffers should be unqueued before this call.
    void Resume(ChannelId id) override {
        if (Channel* c = Find(id); c && SourceState(*c) != AL_PLAYING) alSourcePlay(c->source);
    }

    void Stop(ChannelId id) override {
        if (Channel* c = Find(id)) alSourceStop(c->source);
    }

    ChannelState State(ChannelId id) override {
        Channel* c = Find(id);
        if (!c) return ChannelState::Stopped;
        switch (SourceState(*c)) {
            case AL_PLAYING: return ChannelState::Playing;
            case AL_PAUSED: return ChannelState::Paused;
            // Covers AL_INITIAL too, the state of a source that has not played yet.
            default: return ChannelState::Stopped;
        }
    }

    // The source's offset counts from the first buffer still queued.
    double PlayedFrames(ChannelId id) override {
        Channel* c = Find(id);
        if (!c) return 0;
        ALint offset = 0;
        alGetSourcei(c->source, AL_SAMPLE_OFFSET, &offset);
        // With two chunks of 8192 frames unqueued and an offset of 1000, this gives 17384. For a
        // whole clip unqueuedFrames is 0 and the offset counts alone.
        return c->unqueuedFrames + offset;
    }

    void Advance(double /*seconds*/) override {
        // OpenAL keeps its own time; here only buffers of clips nobody holds go.
        Bind();
        for (auto it = clipBuffers_.begin(); it != clipBuffers_.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.buffer);
                // erase returns the next entry, so the loop steps forward itself only when nothing
                // was removed.
                it = clipBuffers_.erase(it);
            } else {
                ++it;
            }
        }
    }

    bool Render(std::span<float> stereoOut) override {
        if (!render_) return false;
        Bind();
        // The span holds interleaved left and right samples, so 2048 floats are 1024 frames.
        render_(device_, stereoOut.data(), static_cast<ALCsizei>(stereoOut.size() / 2));
        return true;
    }

private:
    // Several outputs may live at once (a test's loopback beside the device).
    void Bind() {
        if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
    }

    // Binds even when the id is unknown, so callers can go straight on to OpenAL calls. The
    // pointer holds until that channel is erased.
    Channel* Find(ChannelId id) {
        Bind();
        auto it = channels_.find(id);
        return it == channels_.end() ? nullptr : &it->second;
    }

    // A 16-bit stereo frame takes 2 * 16 / 8 = 4 bytes, so a buffer of 32768 bytes holds 8192
    // frames. The preset values and the zero check keep the division valid if a query writes
    // nothing.
    static double FramesIn(ALuint buffer) {
        ALint bytes = 0, channels = 1, bits = 16;
        alGetBufferi(buffer, AL_SIZE, &bytes);
        alGetBufferi(buffer, AL_CHANNELS, &channels);
        alGetBufferi(buffer, AL_BITS, &bits);
        const int frameBytes = channels * bits / 8;
        return frameBytes > 0 ? static_cast<double>(bytes / frameBytes) : 0;
    }

    static ALint SourceState(const Channel& c) {
        ALint state = AL_STOPPED;
        alGetSourcei(c.source, AL_SOURCE_STATE, &state);
        return state;
    }

    // Detaches the buffers before deleting them. Clip buffers are left alone, since other channels
    // may share them.
    static void Release(Channel& c) {
        alSourceStop(c.source);
        alSourcei(c.source, AL_BUFFER, 0);
        alDeleteSources(1, &c.source);
        if (!c.streamBuffers.empty()) alDeleteBuffers(static_cast<ALsizei>(c.streamBuffers.size()), c.streamBuffers.data());
    }

    // One buffer per clip, shared by every channel playing it.
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
        // The key is only an address, and a new clip can be allocated where a dead one was. The
        // expired weak pointer reveals that case, and the old buffer is then filled again with the
        // new clip's samples.
        ClipBuffer& entry = clipBuffers_[clip.get()];
        if (entry.buffer && !entry.clip.expired()) return entry.buffer;
        if (!entry.buffer) alGenBuffers(1, &entry.buffer);
        entry.clip = clip;
        const PcmData& pcm = clip->Pcm();
        alGetError();
        alBufferData(entry.buffer, FormatOf(pcm.channels), pcm.samples.data(),
                     static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)), pcm.sampleRate);
        return alGetError() == AL_NO_ERROR ? entry.buffer : 0;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    RenderSamples render_;  // loopback devices only
    ChannelId lastId_ = 0;
    std::unordered_map<ChannelId, Channel> channels_;
    std::unordered_map<const AudioClip*, ClipBuffer> clipBuffers_;
};

}  // namespace

// Owns the device from the call on: it is closed here on failure and by the backend later, so
// callers must not close it themselves. whyNot is written only on failure. A null render makes the
// backend's Render return false.
std::unique_ptr<AudioBackend> OpenAlBackendWithContext(ALCdevice* device, const ALCint* attributes,
                                                       RenderSamples render, std::string& whyNot) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        whyNot = "no audio context could be made";
        return nullptr;
    }
    return std::make_unique<OpenAlBackend>(device, context, render);
}

DeviceOpen OpenOpenAlDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return {nullptr, "no audio device could be opened"};
    // OpenAL Soft's null driver opens but plays into nothing on a wall clock;
    // the silent backend does the same on the game's clock.
    const ALCchar* name = alcGetString(device, ALC_ALL_DEVICES_SPECIFIER);
    // The null check comes first because a std::string must not be built from a null pointer.
    if (name && std::string(name) == "No Output") {
        alcCloseDevice(device);
        return {nullptr, "only the null audio driver is available"};
    }
    DeviceOpen result;
    result.backend = OpenAlBackendWithContext(device, nullptr, nullptr, result.whyNot);
    return result;
}

}  // namespace engine

/*
 * Keeps the set of playing voices and drives them through one backend, either OpenAL or the silent
 * one. Update moves the backend's clock and then runs Service, which applies each owner's
 * settings, refills streams and retires finished voices. Loopback rendering runs the same Service
 * between short slices of output. Play either hands a whole clip to the backend or opens a stream
 * that is read into one shared chunk buffer and queued piece by piece. Voices hold a raw pointer
 * to their owner, so a source must destroy its voices before it goes away.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/time/time_state.h"

namespace engine {
namespace {

constexpr int kChunkFrames = 8192;     // four of them hold about 0.7 s of music
constexpr int kLoopbackSlice = 1024;   // frames mixed between two stream refills

// The system constructed last is the current one.
AudioSystem*& CurrentSlot() {
    static AudioSystem* current = nullptr;
    return current;
}

// Ids stay unique across systems, so a stale id never reaches another voice.
VoiceId NextVoiceId() {
    static std::atomic<VoiceId> last{0};
    return ++last;
}

}  // namespace

// channel stays 0 until the first Play that gets one, and is then kept until the voice is
// destroyed.
struct AudioSystem::Voice {
    const AudioSource* owner = nullptr;
    float volumeScale = 1;
    bool oneShot = false;
    ChannelId channel = 0;
    std::shared_ptr<const AudioClip> clip;
    std::unique_ptr<PcmStream> stream;
    bool loop = false;
    bool started = false;  // played and not finished or stopped
    bool paused = false;
    // The reader has nothing more to give, though queued chunks may still be sounding.
    bool streamEnded = false;
    // No real gain or pitch is -1, so the first Mix sends both to the channel.
    float gain = -1;  // as last given to the channel
    float pitch = -1;
};

AudioSystem::AudioSystem(AudioOutput output, int loopbackSampleRate) {
    std::string whyNot;
    if (output == AudioOutput::Device) {
        DeviceOpen device = OpenOpenAlDevice();
        backend_ = std::move(device.backend);
        whyNot = device.whyNot;
    } else if (output == AudioOutput::Loopback) {
        backend_ = OpenOpenAlLoopback(loopbackSampleRate, whyNot);
        if (backend_) loopbackRate_ = loopbackSampleRate;
    }
    // Must be read before the fallback below, which always fills backend_. From then on backend_
    // is never null and the other methods use it unchecked.
    audible_ = backend_ != nullptr;
    if (!backend_) {
        if (output != AudioOutput::Silent) Log::Warning("audio: " + whyNot + "; the game plays without sound");
        backend_ = MakeSilentBackend();
    }
    // Room for one full stereo chunk, 16384 samples. All voices share it, which works because each
    // chunk is queued before the next is read.
    chunk_.resize(kChunkFrames * 2);
    CurrentSlot() = this;
}

AudioSystem::~AudioSystem() {
    for (auto& [id, voice] : voices_) backend_->CloseChannel(voice->channel);
    // A system made later may have taken the slot; then it must keep it.
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

AudioSystem* AudioSystem::Current() { return CurrentSlot(); }

// Unscaled time, so changing the game's time scale does not change how fast sounds run out.
void AudioSystem::Render() { Update(GameTime().UnscaledDeltaTime()); }

void AudioSystem::Update(double realSeconds) {
    // The clock moves first, so that a sound ending in this step is noticed by Service in the same
    // frame.
    backend_->Advance(realSeconds);
    Service();
}

// Settings are applied even to paused voices. Streams are fed before the state check, so a stopped
// channel means either that the sound is over or that the stream ran dry with more to come.
void AudioSystem::Service() {
    // DestroyVoice erases from voices_, which would break the loop over it, so finished ids are
    // gathered first.
    std::vector<VoiceId> finished;
    for (auto& [id, voice] : voices_) {
        Mix(*voice);
        if (!voice->started || voice->paused) continue;
        if (voice->stream) Feed(*voice);
        if (backend_->State(voice->channel) != ChannelState::Stopped) continue;
        if (voice->stream && !voice->streamEnded) {
            backend_->Resume(voice->channel);  // it ran dry for a moment
            continue;
        }
        voice->started = false;
        if (voice->oneShot) finished.push_back(id);
    }
    for (VoiceId id : finished) DestroyVoice(id);
}

// Slicing lets streams refill during long renders: 2500 frames are mixed as 1024, 1024 and 452. If
// the backend cannot render, the result keeps its full length in silence, and a negative count
// gives an empty one.
std::vector<float> AudioSystem::RenderLoopback(int frames) {
    std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)) * 2, 0.0f);
    for (int done = 0; done < frames; done += kLoopbackSlice) {
        Service();
        const int n = std::min(kLoopbackSlice, frames - done);
        if (!backend_->Render(std::span(out).subspan(static_cast<std::size_t>(done) * 2, static_cast<std::size_t>(n) * 2)))
            break;
    }
    return out;
}

AudioSystem::Voice* AudioSystem::Find(VoiceId voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : it->second.get();
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : it->second.get();
}

VoiceId AudioSystem::CreateVoice(const AudioSource* owner, float volumeScale) {
    const VoiceId id = NextVoiceId();
    auto voice = std::make_unique<Voice>();
    voice->owner = owner;
    voice->volumeScale = volumeScale;
    voices_.emplace(id, std::move(voice));
    return id;
}

void AudioSystem::DestroyVoice(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    if (it->second->channel) backend_->CloseChannel(it->second->channel);
    voices_.erase(it);
}

VoiceId AudioSystem::PlayOneShot(const AudioSource* owner, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    const VoiceId id = CreateVoice(owner, volumeScale);
    Find(id)->oneShot = true;
    Play(id, std::move(clip), false);
    // A sound that did not start would have no later use, so its voice is removed at once and 0 is
    // returned.
    if (!IsPlaying(id)) {
        DestroyVoice(id);
        return 0;
    }
    return id;
}

// The warning appears once per system, but opening is tried again on each later Play, since
// channel stays 0.
bool AudioSystem::EnsureChannel(Voice& voice) {
    if (voice.channel) return true;
    voice.channel = backend_->OpenChannel();
    if (voice.channel) return true;
    if (!warnedNoChannels_) Log::Warning("audio: every output channel is in use; new sounds are dropped");
    warnedNoChannels_ = true;
    return false;
}

void AudioSystem::Mix(Voice& voice) {
    if (!voice.channel || !voice.owner) return;
    // A source at volume 0.5 with a one-shot scale of 0.5 gives a gain of 0.25.
    const float gain = voice.owner->EffectiveVolume() * voice.volumeScale;
    // Zero and negative pitches are played as 1.
    const float pitch = voice.owner->pitch > 0 ? voice.owner->pitch : 1.0f;
    if (gain != voice.gain) backend_->SetGain(voice.channel, gain);
    if (pitch != voice.pitch) backend_->SetPitch(voice.channel, pitch);
    voice.gain = gain;
    voice.pitch = pitch;
    // One-shots ignore the owner's loop setting. A stream needs no call to the backend, because
    // ReadChunk looks at voice.loop itself.
    if (!voice.oneShot && voice.owner->loop != voice.loop) {
        voice.loop = voice.owner->loop;
        if (!voice.stream) backend_->SetLooping(voice.channel, voice.loop);
    }
}

void AudioSystem::ApplyMix(VoiceId id) {
    if (Voice* voice = Find(id)) Mix(*voice);
}

void AudioSystem::Play(VoiceId id, std::shared_ptr<const AudioClip> clip, bool loop) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->started = false;
    voice->paused = false;
    voice->stream.reset();
    voice->clip = std::move(clip);
    voice->loop = loop;
    if (!voice->clip || !EnsureChannel(*voice)) return;
    Mix(*voice);
    // Music under the silent output: its length is known, so it keeps time
    // as a whole clip does and nothing is decoded.
    if (voice->clip->Streamed() && backend_->TakesSamples()) {
        voice->stream = voice->clip->OpenStream();
        if (!voice->stream) return;
        voice->streamEnded = false;
        backend_->ResetStream(voice->channel);
        // Chunks must be queued before Resume, since a source with an empty queue stops at once.
        Feed(*voice);
        backend_->Resume(voice->channel);
    } else {
        backend_->PlayClip(voice->channel, voice->clip, loop);
    }
    // Set last, so a voice that got no channel or no stream does not count as started.
    voice->started = true;
}

// Fills chunk_ and returns frames, fewer than kChunkFrames only when the stream is over. A looping
// stream of 3000 frames fills one chunk with 3000, 3000 and 2192 frames, and the next chunk goes
// on from frame 2192.
int AudioSystem::ReadChunk(Voice& voice) {
    const int channels = voice.stream->Channels();
    const std::size_t want = static_cast<std::size_t>(kChunkFrames) * static_cast<std::size_t>(channels);
    std::size_t got = 0;
    bool rewound = false;
    while (got < want) {
        const int n = voice.stream->Read(std::span(chunk_).subspan(got, want - got));
        got += static_cast<std::size_t>(n) * static_cast<std::size_t>(channels);
        if (got == want) break;
        // At the end: a looping stream carries on from its start in the same chunk.
        if (!voice.loop || (rewound && n == 0) || !voice.stream->Rewind()) break;
        // If a read right after a rewind still gives nothing, the stream is empty; this flag ends
        // the loop, which would otherwise spin forever.
        rewound = true;
    }
    return static_cast<int>(got / static_cast<std::size_t>(channels));
}

void AudioSystem::Feed(Voice& voice) {
    for (int free = backend_->FreeStreamSlots(voice.channel); free > 0 && !voice.streamEnded; --free) {
        const int frames = ReadChunk(voice);
        if (frames > 0) {
            const int channels = voice.stream->Channels();
            backend_->QueueChunk(voice.channel,
                                 std::span(chunk_).first(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels)),
                                 channels, voice.stream->SampleRate());
        }
        // A stream of exactly 16384 frames gives two full chunks, and only a third read returning
        // 0 marks the end. Nothing is queued for that one.
        if (frames < kChunkFrames) voice.streamEnded = true;
    }
}

void AudioSystem::Pause(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice || !voice->started || voice->paused) return;
    backend_->Pause(voice->channel);
    voice->paused = true;
}

void AudioSystem::UnPause(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice || !voice->paused) return;
    backend_->Resume(voice->channel);
    voice->paused = false;
}

// The channel and clip are kept so that the voice can be played again; the stream is dropped
// because Play opens a new one from the start.
void AudioSystem::Stop(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice || !voice->channel) return;
    backend_->Stop(voice->channel);
    voice->started = false;
    voice->paused = false;
    voice->stream.reset();
}

bool AudioSystem::IsPlaying(VoiceId id) const {
    const Voice* voice = Find(id);
    if (!voice || !voice->started || voice->paused) return false;
    // A stream that ran dry for a moment still counts as playing, although its channel reports
    // stopped.
    if (voice->stream && !voice->streamEnded) return true;
    return backend_->State(voice->channel) == ChannelState::Playing;
}

double AudioSystem::PlaybackSeconds(VoiceId id) const {
    const Voice* voice = Find(id);
    if (!voice || !voice->started || !voice->clip || voice->clip->SampleRate() <= 0) return 0;
    double frames = backend_->PlayedFrames(voice->channel);
    // A looping stream reads on from the file's start into the same chunks.
    if (voice->stream && voice->loop && voice->clip->FrameCount() > 0)
        frames = std::fmod(frames, static_cast<double>(voice->clip->FrameCount()));
    // Counted in clip time, so at pitch 2 it grows by two seconds per real second. For a looping
    // stream of 88200 frames at 44100 Hz, 110250 played frames wrap to 22050, which is 0.5
    // seconds.
    return frames / voice->clip->SampleRate();
}

bool AudioSystem::IsPaused(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && voice->paused;
}

}  // namespace engine

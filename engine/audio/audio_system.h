#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/loop/engine_system.h"

namespace engine {

class AudioBackend;
class AudioClip;
class AudioSource;
class PcmStream;

enum class AudioOutput {
    Device,    // the default sound device; silent when there is none
    Loopback,  // mixed on request into a buffer, the same every run (tests)
    Silent,    // nothing heard, time still kept (headless runs)
};

using VoiceId = std::uint64_t;

// The mixer: owns every playing voice, keeps streams fed and notices voices
// that finished. Add it to the engine; it updates once per frame. Audio
// sources find it as the current system.
class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(AudioOutput output = AudioOutput::Device, int loopbackSampleRate = 44100);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The newest live system; null when there is none (sources stay silent).
    static AudioSystem* Current();

    // False when no sound can be heard (no device, or the silent output).
    bool Audible() const { return audible_; }

    void Render() override;
    // One frame of realSeconds: the silent output moves on, streams refill,
    // finished voices are let go.
    void Update(double realSeconds);

    // Loopback output: the next frames of the mix, interleaved stereo floats,
    // with streams kept fed as it goes. Zeros from any other output.
    std::vector<float> RenderLoopback(int frames);
    int LoopbackSampleRate() const { return loopbackRate_; }

    // Voices, as audio sources use them. An unknown or released id is ignored.
    VoiceId CreateVoice(const AudioSource* owner, float volumeScale = 1);
    void DestroyVoice(VoiceId voice);
    bool HasVoice(VoiceId voice) const { return Find(voice) != nullptr; }
    // Released by the system itself when it has finished.
    VoiceId PlayOneShot(const AudioSource* owner, std::shared_ptr<const AudioClip> clip, float volumeScale);
    void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop);
    void Pause(VoiceId voice);
    void UnPause(VoiceId voice);
    void Stop(VoiceId voice);
    // Sounding now: started, not paused, not finished.
    bool IsPlaying(VoiceId voice) const;
    bool IsPaused(VoiceId voice) const;
    // Seconds into the clip (a loop starts over); 0 unless playing or paused.
    double PlaybackSeconds(VoiceId voice) const;
    // Takes the owner's volume, pitch, mute and loop at once (else at the next update).
    void ApplyMix(VoiceId voice);

private:
    struct Voice;
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    bool EnsureChannel(Voice& voice);
    void Mix(Voice& voice);
    void Feed(Voice& voice);
    int ReadChunk(Voice& voice);
    void Service();

    std::unique_ptr<AudioBackend> backend_;
    std::unordered_map<VoiceId, std::unique_ptr<Voice>> voices_;
    std::vector<std::int16_t> chunk_;
    int loopbackRate_ = 0;
    bool audible_ = false;
    bool warnedNoChannels_ = false;
};

}  // namespace engine

/*
 * Turns a component's play, pause and stop calls into operations on voices held by the current
 * AudioSystem. One reusable main voice carries the clip, and each one-shot gets a voice of its
 * own. The source stores only ids, which may outlive their voices, so they are checked or passed
 * to calls that ignore unknown ones. Without a current system nothing plays, and the queries
 * return false or 0.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/log/log.h"

namespace engine {

// The voice ids are left at their defaults; if they were copied, destroying one source would cut
// off the other's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), volume(other.volume), pitch(other.pitch), loop(other.loop), mute(other.mute) {}

AudioSource::~AudioSource() { ReleaseVoices(); }

float AudioSource::EffectiveVolume() const { return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("audio source on \"" + Name() + "\" is disabled and cannot play");
        return;
    }
    // The voice is made on first use and kept for later plays. The check also replaces an id left
    // from an earlier audio system.
    if (!audio->HasVoice(main_)) main_ = audio->CreateVoice(this);
    audio->Play(main_, clip, loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio || !oneShot) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("audio source on \"" + Name() + "\" is disabled and cannot play");
        return;
    }
    // Finished one-shots are released by the mixer; forget their ids here.
    std::erase_if(oneShots_, [&](VoiceId id) { return !audio->HasVoice(id); });
    // A negative scale becomes 0. An id of 0 means the sound did not start, so it is not kept.
    if (VoiceId id = audio->PlayOneShot(this, std::move(oneShot), std::max(volumeScale, 0.0f))) oneShots_.push_back(id);
}

void AudioSource::Pause() {
    if (AudioSystem* audio = AudioSystem::Current()) {
        audio->Pause(main_);
        for (VoiceId id : oneShots_) audio->Pause(id);
    }
}

void AudioSource::UnPause() {
    if (AudioSystem* audio = AudioSystem::Current()) {
        audio->UnPause(main_);
        for (VoiceId id : oneShots_) audio->UnPause(id);
    }
}

void AudioSource::Stop() {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    audio->Stop(main_);
    // One-shots are not restarted, so their voices go; the main voice stays for the next Play.
    for (VoiceId id : oneShots_) audio->DestroyVoice(id);
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    const AudioSystem* audio = AudioSystem::Current();
    if (!audio) return false;
    return audio->IsPlaying(main_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(), [&](VoiceId id) { return audio->IsPlaying(id); });
}

bool AudioSource::IsPaused() const {
    const AudioSystem* audio = AudioSystem::Current();
    return audio && audio->IsPaused(main_);
}

double AudioSource::Time() const {
    const AudioSystem* audio = AudioSystem::Current();
    return audio ? audio->PlaybackSeconds(main_) : 0;
}

void AudioSource::OnDisable() { ReleaseVoices(); }

// Voices point back to this source as their owner, so they must go before it does. Zeroed ids make
// a second call do nothing.
void AudioSource::ReleaseVoices() {
    if (AudioSystem* audio = AudioSystem::Current()) {
        audio->DestroyVoice(main_);
        for (VoiceId id : oneShots_) audio->DestroyVoice(id);
    }
    main_ = 0;
    oneShots_.clear();
}

}  // namespace engine

/*
 * Drives one looping track through the AudioSource found beside this component and keeps it in
 * step with the music switch. The switch arrives by two routes: StartBGMusic reads it once after
 * the start delay, and later changes come through a subscription held only between OnEnable and
 * OnDisable. Muting is a separate layer that leaves both the switch and the paused state alone.
 */
#include "game/services/background_music.h"

#include "game/services/audio_manager.h"
#include "engine/log/log.h"

namespace game {

void BackgroundMusic::OnCreate() {
    CurrentAudioSource = GetComponent<engine::AudioSource>();
    if (!CurrentAudioSource) return;
    CurrentAudioSource->clip = MusicMain;
    CurrentAudioSource->loop = true;
}

void BackgroundMusic::OnStart() { engine::InvokeAfter(*this, 1.0, [this] { StartBGMusic(); }); }

void BackgroundMusic::OnEnable() {
    subscription_ = AudioManager::OnMusicStatusChangedEvent.Add([this](bool on) { OnMusicStatusChangedEvent(on); });
}

void BackgroundMusic::OnDisable() { AudioManager::OnMusicStatusChangedEvent.Remove(subscription_); }

void BackgroundMusic::StartBGMusic() {
    engine::AudioSource* source = CurrentAudioSource.Get();
    // The switch is read when the delay ends, so music turned off during the first second stays
    // off. If it was turned off and on again meanwhile, the track already plays and is not started
    // twice.
    if (source && AudioManager::Instance().isMusicEnabled && !source->IsPlaying()) source->Play();
}

void BackgroundMusic::PauseBGMusic() {
    if (engine::AudioSource* source = CurrentAudioSource.Get(); source && source->IsPlaying()) source->Pause();
}

void BackgroundMusic::ResumeBGMusic() {
    engine::AudioSource* source = CurrentAudioSource.Get();
    if (!source || source->IsPlaying()) return;
    // A paused track goes on where it stopped.
    if (source->IsPaused())
        source->UnPause();
    else
        source->Play();
}

void BackgroundMusic::OnMusicStatusChangedEvent(bool isMusicEnabled) {
    if (isMusicEnabled)
        ResumeBGMusic();
    else
        PauseBGMusic();
}

void BackgroundMusic::PauseMusic() {
    engine::Log::Info("PauseMusic()");
    if (engine::AudioSource* source = CurrentAudioSource.Get()) source->mute = true;
}

void BackgroundMusic::ResumeMusic() {
    if (engine::AudioSource* source = CurrentAudioSource.Get()) source->mute = false;
}

}  // namespace game

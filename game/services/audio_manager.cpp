/*
 * Keeps the sound, music and vibration switches, plays sound effects and triggers haptics.
 * OnCreate loads the switches from the saved settings, and the toggles flip, save and announce
 * them. Ordinary sounds share one audio source, while pitched ones get a temporary source of their
 * own.
 */
#include "game/services/audio_manager.h"

#include "engine/haptics/haptics.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/util/common_util.h"

namespace game {

namespace {

constexpr const char* kSoundKey = "isSoundEnabled";
constexpr const char* kMusicKey = "isMusicEnabled";
constexpr const char* kVibrationKey = "isVibrationEnabled";

// Saves before it notifies, so a listener that reads the field or the setting already finds the
// new value.
void Toggle(bool& value, const char* key, const Multicast<bool>& changed) {
    value = !value;
    SharedUtil::SetSettingsBool(key, value);
    changed.Invoke(value);
}

}  // namespace

void AudioManager::OnCreate() {
    // A switch that was not saved yet counts as on.
    isSoundEnabled = SharedUtil::GetSettingsBool(kSoundKey, true);
    isMusicEnabled = SharedUtil::GetSettingsBool(kMusicKey, true);
    isVibrationEnabled = SharedUtil::GetSettingsBool(kVibrationKey, true);
}

void AudioManager::ToggleSoundStatus() { Toggle(isSoundEnabled, kSoundKey, OnSoundStatusChangedEvent); }
void AudioManager::ToggleMusicStatus() { Toggle(isMusicEnabled, kMusicKey, OnMusicStatusChangedEvent); }
void AudioManager::ToggleVibrationStatus() {
    Toggle(isVibrationEnabled, kVibrationKey, OnVibrationStatusChangedEvent);
}

void AudioManager::PlaySound(const Clip& clip, float volumeScale) {
    if (!clip) {
        engine::Log::Error("播放的音乐不存在!");
        return;
    }
    AudioManager& self = Instance();
    if (!self.isSoundEnabled) return;
    if (engine::AudioSource* source = self.audioSource.Get()) {
        // The source is shared, so its pitch is put back to normal before the clip plays.
        source->pitch = 1;
        source->PlayOneShot(clip, volumeScale);
    }
    OnEffectPlayed.Invoke(clip->Name(), 1.0f, volumeScale);
}

// The clip is taken by value because the routine outlives the call; a reference could dangle
// during the wait. The sound switch is checked after the delay, in PlaySound.
engine::Routine AudioManager::PlayAfter(Clip clip, float delay, float volumeScale) {
    co_await engine::WaitSeconds(delay);
    PlaySound(clip, volumeScale);
}

void AudioManager::PlaySoundDelay(const Clip& clip, float delay, float volumeScale) {
    Instance().StartRoutine(PlayAfter(clip, delay, volumeScale));
}

void AudioManager::PlaySoundPitch(const Clip& clip, float pitch, float volumeScale) {
    AudioManager& self = Instance();
    if (!self.isSoundEnabled || !clip) return;
    engine::SceneObject& holder = self.GetScene().CreateObject("MyClip_" + clip->Name());
    auto& source = holder.AddComponent<engine::AudioSource>();
    source.clip = clip;
    source.volume = volumeScale;
    source.pitch = pitch;
    source.Play();
    // The holder may be gone before the timer fires, so the callback checks this reference before
    // destroying it.
    engine::Ref<engine::SceneObject> held = &holder;
    engine::InvokeAfter(self, clip->Length(), [held] {
        if (held) held->GetScene().Destroy(*held);
    });
    OnEffectPlayed.Invoke(clip->Name(), pitch, volumeScale);
}

void AudioManager::PlayButtonClickSound() {
    // Without a click sound this stays silent, where PlaySound would log an error.
    if (clickSound) PlaySound(clickSound, 1);
}

void AudioManager::Vibrate(VibrationType type) {
    if (!Instance().isVibrationEnabled) return;
    switch (type) {
        case VibrationType::PlaceChess:
        case VibrationType::CollectCoin: engine::Haptics::ImpactLight(); break;
        case VibrationType::ClearChess: engine::Haptics::ImpactMedium(); break;
        case VibrationType::None: break;
    }
}

void AudioManager::TriggerDefault() { engine::Haptics::Vibrate(); }

}  // namespace game

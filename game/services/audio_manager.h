#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/ref.h"
#include "game/services/common_config.h"
#include "game/util/multicast.h"
#include "game/util/singleton.h"

namespace game {

// The player's sound, music and vibration switches, effect playback on one
// shared source, and haptics.
class AudioManager : public Singleton<AudioManager> {
public:
    enum class VibrationType : std::int32_t { PlaceChess = 0, ClearChess = 1, CollectCoin = 2, None = 3 };

    bool isSoundEnabled = true;
    bool isMusicEnabled = true;
    bool isVibrationEnabled = true;
    engine::Ref<engine::AudioSource> audioSource;  // set up in the scene
    Clip clickSound;                               // set up in the scene

    static inline Multicast<bool> OnSoundStatusChangedEvent;
    static inline Multicast<bool> OnMusicStatusChangedEvent;
    static inline Multicast<bool> OnVibrationStatusChangedEvent;
    // Every effect that is actually started: clip name, pitch, volume. For the
    // developer panel's sound tests and for checking what a level sounds like.
    static inline Multicast<const std::string&, float, float> OnEffectPlayed;

    // Reads the three switches (absent means on).
    void OnCreate() override;

    void ToggleSoundStatus();
    void ToggleMusicStatus();
    void ToggleVibrationStatus();

    static void PlaySound(const Clip& clip, float volumeScale);
    // After delay seconds of game time; the switch is read when it plays.
    static void PlaySoundDelay(const Clip& clip, float delay, float volumeScale);
    // On a temporary source of its own, so pitched sounds overlap.
    static void PlaySoundPitch(const Clip& clip, float pitch, float volumeScale);
    void PlayButtonClickSound();
    static void Vibrate(VibrationType type);
    static void TriggerDefault();

private:
    static engine::Routine PlayAfter(Clip clip, float delay, float volumeScale);
};

}  // namespace game

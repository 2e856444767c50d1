#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/ref.h"
#include "game/services/common_config.h"
#include "game/util/singleton.h"

namespace game {

// The looping music track, following the music switch.
class BackgroundMusic : public Singleton<BackgroundMusic> {
public:
    Clip MusicMain;  // set up in the scene
    engine::Ref<engine::AudioSource> CurrentAudioSource;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartBGMusic();
    void PauseBGMusic();
    void ResumeBGMusic();
    void OnMusicStatusChangedEvent(bool isMusicEnabled);
    void PauseMusic();
    void ResumeMusic();

private:
    int subscription_ = 0;
};

}  // namespace game

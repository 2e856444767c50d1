/*
 * Builds the audio manager with its click sound and, as a child, the background music with a
 * source of its own, then returns the parent for the caller to activate.
 */
#include "engine/audio/audio_source.h"
#include "game/scene/scene_parts.h"
#include "game/services/audio_manager.h"
#include "game/services/background_music.h"

namespace game::scene_parts {

engine::SceneObject& BuildAudio(engine::Scene& scene) {
    engine::SceneObject& audio = scene.CreateObject("AudioManager");
    // Stays inactive until BuildGameScene turns it on, after the source and clip are set.
    audio.SetActive(false);
    auto& manager = audio.AddComponent<AudioManager>();
    manager.audioSource = &audio.AddComponent<engine::AudioSource>();
    manager.clickSound = engine::AudioClip::Load("clickSound");

    engine::SceneObject& music = scene.CreateObject("BackgroundMusic", &audio.GetTransform());
    music.AddComponent<engine::AudioSource>();
    music.AddComponent<BackgroundMusic>().MusicMain = engine::AudioClip::LoadStreamed("MusicMain");
    return audio;
}

}  // namespace game::scene_parts

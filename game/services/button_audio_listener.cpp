/*
 * Splits the click sound over two pointer events: pressing captures isActive and brings the
 * manager into being, and the click then plays from that captured state.
 */
#include "game/services/button_audio_listener.h"

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/services/audio_manager.h"

namespace game {

void ButtonAudioListener::OnPointerDown(const engine::PointerEventData&) {
    _isActive = isActive;
    AudioManager::Instance();  // the click needs the manager; reading it makes one
}

void ButtonAudioListener::OnPointerClick(const engine::PointerEventData&) {
    // Tests the copy taken at the press, so changing isActive while the button is held affects
    // only the next press.
    if (_isActive && AudioManager::Existing()) AudioManager::Existing()->PlayButtonClickSound();
}

void ButtonAudioListener::OnPointerUp(const engine::PointerEventData&) {}

void ButtonAudioListener::AutoAddButtonAudioListener(engine::Scene& scene) {
    for (engine::Button* button : scene.FindObjectsOfType<engine::Button>()) {
        if (button->GetComponent<ButtonAudioListener>())
            engine::Log::Info("不用加");
        else
            button->GetObject().AddComponent<ButtonAudioListener>();
    }
}

}  // namespace game

/*
 * Drains the queued keys each frame; R restarts the level only during play, and other keys are
 * dropped.
 */
#include "game/ui/level_screen.h"

#include "engine/input/key_input.h"
#include "game/core/game_manager.h"
#include "game/core/game_play.h"

namespace game {

void LevelScreen::OnUpdate() {
    for (engine::Key key : engine::KeyInput::Drain())
        if (key == engine::Key::R && GamePlay::Instance().isPlaying) GameManager::Instance().GameRestart();
}

}  // namespace game

#include "game/ui/level_screen.h"

#include "engine/input/key_input.h"
#include "game/core/game_manager.h"
#include "game/core/game_play.h"

namespace game {

std::string LevelScreen::TitleFor(int level, bool hard) {
    return "Level " + std::to_string(level) + (hard ? "  <color=#F55443>HARD LEVEL</color>" : "");
}

void LevelScreen::OnUpdate() {
    // R restarts the level, as the Restart button does.
    for (engine::Key key : engine::KeyInput::Drain())
        if (key == engine::Key::R && GamePlay::Instance().isPlaying) GameManager::Instance().GameRestart();
    if (!levelText) return;
    std::string title = TitleFor(GameManager::Instance().currentLevelID, GamePlay::Instance().levelData.hard);
    if (levelText->text != title) levelText->text = std::move(title);
}

}  // namespace game

#include "game/data/game_progress_manager.h"

#include "game/util/stand_in_calls.h"

namespace game {

void GameProgressManager::SaveGame() { StandInCalls::Record("GameProgressManager.SaveGame"); }

void GameProgressManager::ClearProgress() { StandInCalls::Record("GameProgressManager.ClearProgress"); }

}  // namespace game

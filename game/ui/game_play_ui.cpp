#include "game/ui/game_play_ui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/game_play.h"
#include "engine/scene/routine.h"
#include "game/util/stand_in_calls.h"

namespace game {

void GamePlayUI::Play() { StandInCalls::Record("GamePlayUI.Play"); }
void GamePlayUI::Close() { StandInCalls::Record("GamePlayUI.Close"); }
void GamePlayUI::RefreshUI() { StandInCalls::Record("GamePlayUI.RefreshUI"); }
void GamePlayUI::ProgressStar(std::int32_t starNum) {
    StandInCalls::Record("GamePlayUI.ProgressStar " + std::to_string(starNum));
}
void GamePlayUI::GameSuccess() { StandInCalls::Record("GamePlayUI.GameSuccess"); }
void GamePlayUI::HelpHandAnima(engine::Vec3 /*pos*/) { StandInCalls::Record("GamePlayUI.HelpHandAnima"); }
void GamePlayUI::DisHelpHandAnima() { StandInCalls::Record("GamePlayUI.DisHelpHandAnima"); }
void GamePlayUI::ShowParticleSystem(const engine::SceneObject* /*particle*/, engine::Vec3 /*pos*/) {
    StandInCalls::Record("GamePlayUI.ShowParticleSystem");
}

float GamePlayUI::LastStarArrival(int stars) {
    float interval = 0.2f * std::pow(0.8f, static_cast<float>(std::min(stars, 16) - 1));
    return 1.0f + static_cast<float>(stars - 1) * interval;
}

void GamePlayUI::BreakAnima(engine::Vec3 /*pos*/, PropType propType) {
    StandInCalls::Record("GamePlayUI.BreakAnima " + std::to_string(static_cast<int>(propType)));
    GamePlay& play = GamePlay::Instance();
    bool lastPair = play.boardBuilder && play.boardBuilder->allChess.empty();
    int stars = play.gameTimer ? play.gameTimer->comboRate - 1 : 0;
    if (!lastPair || propType != PropType::None || stars <= 0) return;
    engine::InvokeAfter(*this, LastStarArrival(stars), [] { GamePlay::Instance().CheckWin(); });
}

}  // namespace game

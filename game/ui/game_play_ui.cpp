#include "game/ui/game_play_ui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/core/game_play.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "game/props/game_timer_manager.h"
#include "game/util/stand_in_calls.h"

namespace game {

void GamePlayUI::Play() { StandInCalls::Record("GamePlayUI.Play"); }
void GamePlayUI::Close() { StandInCalls::Record("GamePlayUI.Close"); }
void GamePlayUI::OnCreate() {
    currentBtnList = btnList1;
    GameTimerManager* timer = GetScene().FindObjectOfType<GameTimerManager>();
    if (timer && currentBtnList) timer->SetupPropView(*currentBtnList);
}
void GamePlayUI::RefreshUI() {
    StandInCalls::Record("GamePlayUI.RefreshUI");
    starCount = 0;
    if (currentBtnList) currentBtnList->RefreshProp();
}
void GamePlayUI::ProgressStar(std::int32_t starNum) {
    StandInCalls::Record("GamePlayUI.ProgressStar " + std::to_string(starNum));
    starCount += starNum;
}
void GamePlayUI::GameSuccess() { StandInCalls::Record("GamePlayUI.GameSuccess"); }
void GamePlayUI::HelpHandAnima(engine::Vec3 /*pos*/) { StandInCalls::Record("GamePlayUI.HelpHandAnima"); }
void GamePlayUI::DisHelpHandAnima() { StandInCalls::Record("GamePlayUI.DisHelpHandAnima"); }
void GamePlayUI::ShowParticleSystem(const engine::SceneObject* /*particle*/, engine::Vec3 /*pos*/) {
    StandInCalls::Record("GamePlayUI.ShowParticleSystem");
}

// The pair's midpoint, as the play camera shows it, in the prop effects' own
// rectangle: on an overlay canvas world units are screen pixels.
engine::Vec3 GamePlayUI::PropScreenPoint(engine::Vec3 world) const {
    GamePlay& play = GamePlay::Instance();
    engine::Camera* camera = GameManager::Instance().playCamera.Get();
    auto* rect = play.gameProp ? dynamic_cast<engine::RectTransform*>(&play.gameProp->GetTransform()) : nullptr;
    if (!camera || !rect) return {};
    engine::Vec3 screen = camera->WorldToScreenPoint(world);
    engine::Vec2 local;
    if (!engine::RectTransform::ScreenPointToLocalPointInRectangle(*rect, {screen.x, screen.y}, local)) return {};
    return {local.x, local.y, 0};
}

float GamePlayUI::LastStarArrival(int stars) {
    float interval = 0.2f * std::pow(0.8f, static_cast<float>(std::min(stars, 16) - 1));
    return 1.0f + static_cast<float>(stars - 1) * interval;
}

void GamePlayUI::PropChangeStarText(int starNum) {
    StandInCalls::Record("GamePlayUI.PropChangeStarText " + std::to_string(starNum));
    starCount += starNum;
}

void GamePlayUI::BreakAnima(engine::Vec3 pos, PropType propType) {
    StandInCalls::Record("GamePlayUI.BreakAnima " + std::to_string(static_cast<int>(propType)));
    GamePlay& play = GamePlay::Instance();
    if (propType != PropType::None && play.gameProp) play.gameProp->ShowProp(propType, PropScreenPoint(pos));
    bool lastPair = play.boardBuilder && play.boardBuilder->allChess.empty();
    int stars = play.gameTimer ? play.gameTimer->comboRate - 1 : 0;
    starCount += std::max(stars, 0);  // at once, not when the stars land
    if (!lastPair || propType != PropType::None || stars <= 0) return;
    engine::InvokeAfter(*this, LastStarArrival(stars), [] { GamePlay::Instance().CheckWin(); });
}

}  // namespace game

#include "app/autoplay_bot.h"

#include <cstdio>
#include <map>

#include "engine/input/pointer_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/data/coins_manager.h"
#include "game/data/game_user_data.h"
#include "game/ui/level_fail.h"
#include "game/ui/level_pass.h"
#include "game/ui/level_time_out.h"
#include "game/ui/popup_stand_in.h"

namespace app {

namespace {

// A person takes in the board before the first tap.
constexpr double kLookSeconds = 1.5;
// Long enough for any popup's show animation and the time-out's locked close.
constexpr double kPopupSeconds = 0.5;
constexpr double kCloseLockSeconds = 3.2;
// How long a won level's celebration may take before its popup opens.
constexpr double kPassWaitSeconds = 12.0;

}  // namespace

std::string BotLevelResult::Line() const {
    char line[160];
    const char* outcome = !won ? "timed out" : restarts > 0 ? "failed, restarted, won"
                                           : timedOut        ? "timed out, continued, won"
                                                             : "won";
    std::snprintf(line, sizeof line, "level %d: amount %d, time %d s, %s, %.1f s used, %d pairs cleared, %d stars earned",
                  level, amount, time, outcome, secondsUsed, pairsCleared, starsEarned);
    return line;
}

AutoplayBot::AutoplayBot(game::HeadlessGame& world, double pace) : world_(world), pace_(pace) {
    passSubscription_ = game::GameManager::OnLevelPassed.Add([this] { passed_ = true; });
}

AutoplayBot::~AutoplayBot() { game::GameManager::OnLevelPassed.Remove(passSubscription_); }

engine::Vec2 AutoplayBot::ScreenPointOf(const game::ChessItem& item) const {
    engine::Vec3 p = world_.game.playCamera->WorldToScreenPoint(item.GetTransform().Position());
    return {p.x, p.y};
}

// In sight: on the screen, and the first thing the ray through its point meets.
bool AutoplayBot::Tappable(const game::ChessItem& item) const {
    engine::Vec2 s = ScreenPointOf(item);
    if (s.x < 0 || s.y < 0 || s.x >= engine::Screen::Width() || s.y >= engine::Screen::Height()) return false;
    auto hit = engine::Physics::Raycast(world_.game.playCamera->ScreenPointToRay(s));
    return hit && hit->collider && &hit->collider->GetObject() == &item.GetObject();
}

game::ChessItem* AutoplayBot::VisiblePartnerOf(int id) const {
    for (const auto& item : world_.game.play->boardBuilder->allChess)
        if (item && item->id == id && Tappable(*item)) return item.Get();
    return nullptr;
}

game::ChessItem* AutoplayBot::ChooseTarget() {
    game::GamePlay& play = *world_.game.play;
    const auto& tray = play.bufferManager->chessList;
    if (tray.size() == 1 && tray.front()) {
        if (game::ChessItem* partner = VisiblePartnerOf(tray.front()->id)) return partner;
    }
    std::map<int, int> seen;
    game::ChessItem* anyVisible = nullptr;
    for (const auto& item : play.boardBuilder->allChess) {
        if (!item || !Tappable(*item)) continue;
        if (!anyVisible) anyVisible = item.Get();
        if (++seen[item->id] == 2) return VisiblePartnerOf(item->id);
    }
    return anyVisible;
}

// A finger on the item for a frame, which highlights it, then lifted there,
// which picks it.
void AutoplayBot::Press(engine::Vec2 at) {
    engine::PointerInput::Push({engine::PointerEvent::Kind::Down, 0, at});
    world_.driver.RunFrames(1);
    engine::PointerInput::Push({engine::PointerEvent::Kind::Up, 0, at});
}

void AutoplayBot::TapWidget(engine::SceneObject& widget) {
    auto corners = static_cast<engine::RectTransform&>(widget.GetTransform()).WorldCorners();
    engine::Vec3 middle = (corners[0] + corners[2]) * 0.5f;
    Press({middle.x, middle.y});
    world_.driver.RunFrames(1);
}

engine::SceneObject* AutoplayBot::OpenPopup(std::string_view name) const {
    for (const auto& popup : world_.game.manager->popUpManager->currentPopList)
        if (popup && popup->Name() == name) return popup.Get();
    return nullptr;
}

void AutoplayBot::AnswerTimeOut(BotLevelResult& result) {
    result.timedOut = true;
    world_.driver.RunSeconds(kPopupSeconds);
    engine::SceneObject* popup = OpenPopup("LevelTimeOut");
    if (!popup) {  // no popup to answer: the continue itself
        world_.game.play->GameAddLeftTime();
        return;
    }
    auto& timeOut = *popup->GetComponent<game::LevelTimeOut>();
    if (timeOut.coinsButton && timeOut.coinsButton->ActiveSelf() &&
        game::CoinsManager::Instance().currentCoins >= game::LevelTimeOut::kContinuePrice) {
        TapWidget(*timeOut.coinsButton);
        world_.driver.RunSeconds(kPopupSeconds);
        return;
    }
    // No free video and no coins: the stars bubble, then giving up.
    world_.driver.RunSeconds(kCloseLockSeconds);
    TapWidget(timeOut.closeBtnImg->GetObject());
    TapWidget(timeOut.closeBtnImg->GetObject());
    world_.driver.RunSeconds(kPopupSeconds);
    if (engine::SceneObject* failed = OpenPopup("LevelFailed")) {
        TapWidget(failed->GetComponent<game::LevelFail>()->restartButton->GetObject());
        ++result.restarts;
        world_.driver.RunSeconds(kLookSeconds);
    }
}

// Popups whose contents come later have one button, the way on.
bool AutoplayBot::AnswerStandIns() {
    for (const auto& popup : world_.game.manager->popUpManager->currentPopList)
        if (popup && popup->ActiveSelf())
            if (auto* standIn = popup->GetComponent<game::PopupStandIn>(); standIn && standIn->button) {
                TapWidget(standIn->button->GetObject());
                world_.driver.RunSeconds(kPopupSeconds);
                return true;
            }
    return false;
}

int AutoplayBot::ClaimAndGoOn() {
    game::UserData& user = game::GameUserData::instance().data;
    const int before = user.starCount;
    for (double waited = 0; waited < kPassWaitSeconds && !world_.game.play->isPlaying; waited += kPopupSeconds) {
        world_.driver.RunSeconds(kPopupSeconds);
        if (engine::SceneObject* pass = OpenPopup("LevelSuccess")) {
            TapWidget(pass->GetComponent<game::LevelPass>()->claimButton->GetObject());
            continue;
        }
        AnswerStandIns();
    }
    return user.starCount - before;
}

BotLevelResult AutoplayBot::PlayLevel() {
    game::GameManager& manager = *world_.game.manager;
    game::GamePlay& play = *world_.game.play;
    if (!started_)
        manager.GameStart();
    else if (!play.isPlaying)  // the last level's popups did not lead on
        manager.GameNext();
    passed_ = false;
    started_ = true;
    world_.driver.RunFrames(1);

    BotLevelResult result;
    result.level = manager.currentLevelID;
    result.amount = play.levelData.amount;
    result.time = play.levelData.time;
    int items = static_cast<int>(play.boardBuilder->allChess.size());
    double start = world_.engine.Time().Time();
    world_.driver.RunSeconds(kLookSeconds);
    // Far beyond any level's clock with its continues: a board that cannot
    // be finished (something fell out of reach) ends the run instead.
    double giveUp = start + 10.0 * (result.time + 60) + 600;
    while (!passed_ && world_.engine.Time().Time() < giveUp) {
        if (!play.isPlaying) AnswerTimeOut(result);
        AnswerStandIns();
        if (game::ChessItem* target = ChooseTarget()) Press(ScreenPointOf(*target));
        world_.driver.RunSeconds(pace_);
    }
    result.won = passed_;
    result.secondsUsed = world_.engine.Time().Time() - start;
    int left = static_cast<int>(play.boardBuilder->allChess.size() + play.bufferManager->chessList.size());
    result.pairsCleared = (items - left) / 2;
    if (passed_) result.starsEarned = ClaimAndGoOn();
    return result;
}

}  // namespace app

#include "app/autoplay_bot.h"

#include <cstdio>
#include <map>

#include "engine/input/pointer_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"

namespace app {

namespace {

// A person takes in the board before the first tap.
constexpr double kLookSeconds = 1.5;

}  // namespace

std::string BotLevelResult::Line() const {
    char line[160];
    std::snprintf(line, sizeof line, "level %d: amount %d, time %d s, %s, %.1f s used, %d pairs cleared", level, amount,
                  time, won ? (timedOut ? "timed out, continued, won" : "won") : "timed out", secondsUsed,
                  pairsCleared);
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

BotLevelResult AutoplayBot::PlayLevel() {
    game::GameManager& manager = *world_.game.manager;
    game::GamePlay& play = *world_.game.play;
    passed_ = false;
    if (!started_)
        manager.GameStart();
    else
        manager.GameNext();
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
        if (!play.isPlaying) {  // timed out: the time-out popup's continue
            result.timedOut = true;
            play.GameAddLeftTime();
        }
        if (game::ChessItem* target = ChooseTarget()) Press(ScreenPointOf(*target));
        world_.driver.RunSeconds(pace_);
    }
    result.won = passed_;
    result.secondsUsed = world_.engine.Time().Time() - start;
    int left = static_cast<int>(play.boardBuilder->allChess.size() + play.bufferManager->chessList.size());
    result.pairsCleared = (items - left) / 2;
    return result;
}

}  // namespace app

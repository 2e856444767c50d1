/*
 * Connects the human model to the running game. Each Move takes a snapshot of the visible board,
 * lets the model choose an action and a thinking time, waits that long while the game runs on, and
 * then acts. Because the board can change during the wait, the state is checked again before the
 * finger goes down. The model is told where the finger ended up after each press.
 */
#include "app/bot_human.h"

#include "app/model_footprint.h"
#include "engine/ui/rect_transform.h"
#include "game/data/game_user_data.h"
#include "game/ui/game_play_ui.h"
#include "game/ui/prop_btn_list.h"

namespace app {

namespace {

// A tip can start a flight the tray must take in before the next tap.
constexpr double kAfterTipSeconds = 0.1;

struct ButtonSpot {
    engine::Vec2 at;
    float width;
};

ButtonSpot SpotOf(engine::SceneObject& button) {
    auto corners = static_cast<engine::RectTransform&>(button.GetTransform()).WorldCorners();
    engine::Vec3 middle = (corners[0] + corners[2]) * 0.5f;
    return {{middle.x, middle.y}, corners[2].x - corners[0].x};
}

// Items in the tray still count, so picking up the first half of a pair changes nothing: 59 on the
// board and 1 in the tray are still 30 pairs.
int PairsOnBoard(const game::GamePlay& play) {
    return static_cast<int>(play.boardBuilder->allChess.size() + play.bufferManager->chessList.size()) / 2;
}

}  // namespace

void HumanPlayer::BeginLevel() {
    // The start time and pair count are taken before the first look, so secondsPlayed includes
    // that look.
    begin_ = world_.engine.Time().Time();
    pairsAtBegin_ = PairsOnBoard(*world_.game.play);
    tipsUsed_ = freezesUsed_ = 0;
    finger_.Wait(model_.Pace().lookSeconds);
}

// Builds the snapshot the model decides on and refills seen_ alongside it. The keys in a Sight are
// therefore good only until the next Look.
Sight HumanPlayer::Look() {
    game::GamePlay& play = *world_.game.play;
    Sight sight;
    const float itemWidth = sight_.PixelsPerUnit() * game::ChessItem::scale;
    auto seenItem = [&](const game::ChessItem& item, int key) {
        SeenItem seen;
        seen.key = key;
        seen.kind = item.id;
        seen.model = item.Parent().GetObject().Name();
        // The suffix is seven characters long; it is removed so that the footprint is looked up by
        // the plain model name.
        if (seen.model.ends_with("(Clone)")) seen.model.remove_suffix(7);
        seen.at = sight_.ScreenPointOf(item);
        seen.width = itemWidth * ModelFootprint(seen.model);
        return seen;
    };
    seen_.clear();
    for (game::ChessItem* item : sight_.ItemsInSight()) {
        // The key is the size of seen_ before the item is added, which is the index it gets on the
        // next line. The two must stay in step, because Move finds the item by this key.
        sight.items.push_back(seenItem(*item, static_cast<int>(seen_.size())));
        seen_.emplace_back(item);
    }
    const auto& tray = play.bufferManager->chessList;
    // The item in the tray gets key -1: it has no place in seen_ and cannot be picked.
    if (tray.size() == 1 && tray.front()) sight.waiting = seenItem(*tray.front(), -1);
    const game::GameTimerManager& timer = *world_.game.timer;
    sight.clockLeft = timer.leftTime;
    sight.levelTime = play.levelData.time;
    sight.frozen = timer.freezeLeftTime > 0;
    sight.secondsPlayed = world_.engine.Time().Time() - begin_;
    sight.pairsLeft = PairsOnBoard(play);
    sight.itemsOnBoard = static_cast<int>(play.boardBuilder->allChess.size());
    sight.pairsCleared = pairsAtBegin_ - sight.pairsLeft;
    const game::UserData& user = game::GameUserData::instance().data;
    sight.tips = user.autoTipCount;
    sight.freezes = user.freezeCount;
    sight.tipsUsed = tipsUsed_;
    sight.freezesUsed = freezesUsed_;
    // Without a booster bar the button fields keep their defaults; Move checks for the bar again
    // before pressing.
    if (game::PropBtnList* bar = play.gamePlayUI->currentBtnList.Get()) {
        ButtonSpot tip = SpotOf(*bar->tipBtn), freeze = SpotOf(*bar->freezeBtn);
        sight.tipButton = tip.at;
        sight.freezeButton = freeze.at;
        sight.buttonWidth = tip.width;
    }
    return sight;
}

// The count must be a reference to the live value, since it is read before and after the tap; a
// copy would always give 0. A count going from 3 to 2 returns 1, and a tap that spends nothing
// returns 0.
int HumanPlayer::PressButton(engine::SceneObject& button, const std::int32_t& count) {
    const std::int32_t before = count;
    finger_.Tap(button);
    model_.FingerAt(SpotOf(button).at);
    return count < before ? 1 : 0;
}

void HumanPlayer::Move(BotLevelResult& result) {
    game::GamePlay& play = *world_.game.play;
    Sight sight = Look();
    app::Move move = model_.Next(sight);
    finger_.Wait(move.seconds);
    if (!play.isPlaying) return;  // the clock ran out while the player thought
    game::PropBtnList* bar = play.gamePlayUI->currentBtnList.Get();
    const game::UserData& user = game::GameUserData::instance().data;
    int used = 0;
    switch (move.kind) {
        case Move::Kind::Freeze:
            if (!bar) return;
            used = PressButton(*bar->freezeBtn, user.freezeCount);
            freezesUsed_ += used;
            result.freezesUsed += used;
            return;
        case Move::Kind::Tip:
            if (!bar) return;
            // A tip waits for the tray as a pick does, while a freeze above is pressed at once.
            finger_.WaitForTray();
            used = PressButton(*bar->tipBtn, user.autoTipCount);
            tipsUsed_ += used;
            result.tipsUsed += used;
            finger_.Wait(kAfterTipSeconds);
            return;
        case Move::Kind::Pick: break;
    }
    if (move.key < 0) return;
    game::ChessItem* item = seen_[static_cast<std::size_t>(move.key)].Get();
    finger_.WaitForTray();
    // Meanwhile the item may have been covered, or gone to the tray.
    if (!item || item->statusType != game::ChessItem::StatusType::normal || !sight_.InSight(*item)) return;
    // Projected afresh after the waits instead of taken from the snapshot, as the item may have
    // moved since the look.
    engine::Vec2 at = sight_.ScreenPointOf(*item);
    finger_.Press(at);
    world_.driver.RunFrames(1);  // the lift picks it
    model_.FingerAt(at);
    // Counted only here, so a move dropped by the checks above adds neither a tap nor a mistake.
    ++result.taps;
    if (move.lookAlike) ++result.mistakes;
}

}  // namespace app

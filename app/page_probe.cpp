/*
 * Turns the current game scene into one JSON text for the page's script, read afresh on each call.
 * PageState writes the general values first, then adds button and name field entries just while
 * those widgets are active, so a reader must expect these keys to be absent. Positions go through
 * Fraction, which makes them independent of the screen's size in pixels.
 */
#include "app/page_probe.h"

#include <nlohmann/json.hpp>

#include "app/board_sight.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/data/coins_manager.h"
#include "game/ui/home_ui.h"
#include "game/ui/leaderboard_pop_up.h"
#include "game/ui/pop_up_manager.h"

namespace app {
namespace {

// Flips y so that fractions count from the top left: on a 540 by 960 screen, the point (135, 720)
// becomes [0.25, 0.25].
nlohmann::json Fraction(engine::Vec2 screenPoint) {
    return {screenPoint.x / static_cast<float>(engine::Screen::Width()),
            1.0f - screenPoint.y / static_cast<float>(engine::Screen::Height())};
}

// Corners 0 and 2 are diagonal opposites, so their mean is the centre wherever the pivot lies. The
// widget's transform must be a RectTransform, since the cast is unchecked.
engine::Vec2 MiddleOf(engine::SceneObject& widget) {
    auto corners = static_cast<engine::RectTransform&>(widget.GetTransform()).WorldCorners();
    engine::Vec3 middle = (corners[0] + corners[2]) * 0.5f;
    return {middle.x, middle.y};
}

}  // namespace

std::string PageState(const game::GameScene& game) {
    const game::GamePlay& play = *game.play;
    const game::HomeUI* home = game.manager->homeUI.Get();
    const bool atHome = !play.isPlaying && home && home->GetObject().ActiveInHierarchy();
    nlohmann::json state = {
        {"home", atHome},
        {"playing", play.isPlaying},
        {"level", game.manager->currentLevelID},
        {"unlocked", game.manager->maxLevelID},
        {"coins", game::CoinsManager::Instance().currentCoins},
        {"board", play.boardBuilder->allChess.size()},
        {"tray", play.bufferManager->chessList.size()},
    };
    const engine::Rect safe = engine::Screen::SafeArea();
    state["screen"] = {engine::Screen::Width(), engine::Screen::Height()};
    state["safeArea"] = {safe.x, safe.y, safe.width, safe.height};
    if (atHome && home->playButton && home->playButton->GetObject().ActiveInHierarchy())
        state["playButton"] = Fraction(MiddleOf(home->playButton->GetObject()));
    if (atHome && home->leaderBoardButton && home->leaderBoardButton->GetObject().ActiveInHierarchy())
        state["leaderboardButton"] = Fraction(MiddleOf(home->leaderBoardButton->GetObject()));
    // With several active leaderboards in the list, the last one wins.
    const game::LeaderboardPopUp* board = nullptr;  // the open one, an instance of the popup's template
    if (const game::PopUpManager* popups = game.manager->popUpManager.Get())
        for (const auto& open : popups->currentScalePopList)
            if (open && open->ActiveInHierarchy() && open->GetComponent<game::LeaderboardPopUp>())
                board = open->GetComponent<game::LeaderboardPopUp>();
    if (board && board->nameField && board->nameField->GetObject().ActiveInHierarchy()) {
        state["nameField"] = Fraction(MiddleOf(board->nameField->GetObject()));
        state["name"] = board->nameField->GetText();
        state["editingName"] = board->nameField->IsFocused();
        const bool said = board->nameMessage && board->nameMessage->GetObject().ActiveInHierarchy();
        state["nameMessage"] = said ? board->nameMessage->text : "";
    }
    nlohmann::json items = nlohmann::json::array();
    // Outside play the array stays empty but is still written. Null entries and items out of sight
    // are skipped here yet counted in "board", so the two can differ.
    if (play.isPlaying) {
        for (const auto& item : play.boardBuilder->allChess)
            if (item && InSight(game, *item)) {
                nlohmann::json point = Fraction(ScreenPointOf(game, *item));
                // Each entry ends up as [x, y, id].
                point.push_back(item->id);
                items.push_back(std::move(point));
            }
    }
    state["itemsInSight"] = std::move(items);
    return state.dump();
}

}  // namespace app

/*
 * Opens one chest in a popup over the next-level screen and clears it away afterwards.
 * OpenTreasure keeps the chest of the requested colour and starts it; once it is claimed,
 * OnChestClaimed passes the rewards to the screen, shrinks the chest and closes the popup after a
 * delay. Destroying the popup makes the screen refresh its chest bars, so the refresh does not
 * depend on how the popup came to an end.
 */
#include "game/ui/open_treasure_in_game.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/ui/next_level_new.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/ex_debug.h"
#include "game/util/extension_method.h"

namespace game {

namespace {

// Also reached while the scene is being unloaded, when the manager may be gone.
PopUpManager* Popups() {
    GameManager* manager = GameManager::Existing();
    return manager ? manager->popUpManager.Get() : nullptr;
}

// The next-level screen this chest was opened on, while it is open.
NextLevel_New* OpenNextLevelScreen() {
    PopUpManager* popups = Popups();
    if (!popups) return nullptr;
    for (const engine::Ref<engine::SceneObject>& popup : popups->currentPopList)
        if (popup)
            if (auto* screen = popup->GetComponent<NextLevel_New>()) return screen;
    return nullptr;
}

}  // namespace

void OpenTreasureInGame::OnCreate() {
    if (purpleReward) purpleReward->ChangeToPurple();
}

void OpenTreasureInGame::OpenTreasure(bool isRed) {
    ExDebug::Debug(std::string("准备开启的宝箱是红色的：") + (isRed ? "true" : "false"), Tags::Null);
    engine::Ref<TreasureReward>& kept = isRed ? redReward : purpleReward;
    engine::Ref<TreasureReward>& other = isRed ? purpleReward : redReward;
    // Destroyed before the kept chest starts, so the popup never plays both.
    if (other) ExtensionMethod::DestorySelf(other->GetObject());
    if (kept) kept->AutoOpen();
}

void OpenTreasureInGame::CloseSelf(float time) {
    ExtensionMethod::MyInvoke(*this, time, [] {
        if (PopUpManager* popups = Popups()) popups->CloseTreasureOnGame();
    });
}

void OpenTreasureInGame::OnChestClaimed(TreasureReward& chest) {
    if (NextLevel_New* screen = OpenNextLevelScreen()) screen->AddFlyItem(chest.gold, chest.idea, chest.freeze);
    engine::Ref<OpenTreasureInGame> self = this;
    engine::Ref<TreasureReward> claimed = &chest;
    ExtensionMethod::MyInvoke(*this, kShrinkAfter, [self, claimed] {
        // The popup or the chest may be destroyed during the delay, and the tween needs both.
        if (!self || !claimed) return;
        engine::Tweens::Scale(claimed->GetTransform(), 0.0f, kShrinkSeconds).OnComplete([self, claimed] {
            if (claimed) ExtensionMethod::DestorySelf(claimed->GetObject());
            if (self) self->CloseSelf(kCloseAfter);
        });
    });
}

void OpenTreasureInGame::OnDestroy() {
    // The screen is looked up afresh, because it may have closed before this popup; then there are
    // no bars to refresh.
    if (NextLevel_New* screen = OpenNextLevelScreen()) screen->RecoverButton();
}

}  // namespace game

/*
 * Shows the reward of a won level and pays it once through the claim button, or multiplied after a
 * rewarded video. OnEnable reads the reward and the stored count of claims made without a video,
 * and sets the multiplier from that count. Both buttons end in ClosePanel, which picks the next
 * screen from the unlock progress, so the claim has to come first.
 */
#include "game/ui/level_pass.h"

#include <algorithm>
#include <string>

#include "engine/store/settings_store.h"
#include "game/core/game_manager.h"
#include "game/data/coins_manager.h"
#include "game/data/game_user_data.h"
#include "game/services/rewarded_ad.h"
#include "game/services/event_manager.h"
#include "game/ui/bind_click.h"
#include "game/ui/game_play_ui.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/saturating.h"

namespace game {

namespace {

constexpr int kLowestMult = 3;
constexpr int kHighestMult = 9;

PopUpManager* Popups() { return GameManager::Instance().popUpManager.Get(); }

}  // namespace

void LevelPass::OnEnable() {
    // Enabling the popup again must not read the reward anew or bind the buttons a second time.
    if (initialised_) return;
    initialised_ = true;
    InitTheAttritube();
    if (targetTransform)
        if (engine::Transform* shown = targetTransform->Parent()) shown->GetObject().SetActive(false);
    noadCount = engine::SettingsStore::Current().GetInt(noAdCountKey, 0);
    // No plain claims give x3, four give x7, and six or more stay at x9. The saturating sum keeps
    // a huge stored count from overflowing before the clamp.
    mult = std::clamp(SaturatingAdd(noadCount, kLowestMult), kLowestMult, kHighestMult);
    if (adMultCount) adMultCount->text = "x" + std::to_string(mult);
    BindClick(claimButton.Get(), *this, &LevelPass::OnClaimClick);
    BindClick(watchADButton.Get(), *this, &LevelPass::OnWatchClick);
}

void LevelPass::OnUpdate() {
    if (coinsText) coinsText->text = std::to_string(CoinsManager::Instance().currentCoins);
}

// The reward recorded at the win; opened without one, what the HUD shows.
void LevelPass::InitTheAttritube() {
    GameManager& manager = GameManager::Instance();
    GamePlay* play = manager.gamePlay.Get();
    const int shown = play && play->gamePlayUI ? play->gamePlayUI->starCount : 0;
    reward_ = LevelReward::Pending().value_or(LevelReward::For(manager.currentLevelID, shown));
    medalStarCount = reward_.stars;
    if (starCountText) starCountText->text = std::to_string(medalStarCount);
}

void LevelPass::OnClaimClick() {
    // Switched off before the claim, so a second press can't claim again while the popup closes.
    if (claimButton) claimButton->interactable = false;
    EventManager::TrackWithLevel("level_reward_claim");
    const int claims = SaturatingAdd(noadCount, 1);
    reward_.Claim(1, [claims] { engine::SettingsStore::Current().SetInt(noAdCountKey, claims); });
    ClosePanel();
}

void LevelPass::OnWatchClick() {
    engine::Ref<LevelPass> self = this;
    RewardedAd::ShowAd(
        [self] {
            if (!self) return;
            // Dropping the key makes the next popup read a count of 0 and start again from x3.
            self->reward_.Claim(self->mult, [] { engine::SettingsStore::Current().DeleteKey(noAdCountKey); });
            EventManager::TrackWithLevel("level_reward_ad");
            self->ClosePanel();
        },
        RewardedAdReward::LevelReward);
}

// The claim has added the unlock progress.
void LevelPass::ClosePanel() {
    PopUpManager* popups = Popups();
    if (!popups) return;
    GameUserData& user = GameUserData::instance();
    const auto models = GameManager::Instance().chessModels.size();
    // An index outside the model list skips the progress screens and goes to ShowUnLockMedal.
    if (user.data.unlockChess >= 0 && static_cast<std::size_t>(user.data.unlockChess) < models) {
        if (user.data.unlockChessProgress >= 100) {
            // The medal screen waits for the slider's callback, which looks the popup manager up
            // again because it may be gone by then.
            popups->ShowShowSlider([] {
                if (PopUpManager* p = Popups()) p->ShowMedalModels(GameUserData::instance().NextUnlockChess());
            });
        } else {
            // Progress is kept in percent and the bar takes a fraction: 45 becomes 0.45.
            popups->ShowLevelNext(static_cast<float>(user.data.unlockChessProgress) / 100.0f);
        }
    } else {
        popups->ShowUnLockMedal();
    }
    popups->CloseLevelSuccess();
}

}  // namespace game

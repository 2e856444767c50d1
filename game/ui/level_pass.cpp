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

namespace game {

namespace {

constexpr int kLowestMult = 3;
constexpr int kHighestMult = 9;

PopUpManager* Popups() { return GameManager::Instance().popUpManager.Get(); }

}  // namespace

void LevelPass::OnEnable() {
    if (initialised_) return;
    initialised_ = true;
    InitTheAttritube();
    if (targetTransform)
        if (engine::Transform* shown = targetTransform->Parent()) shown->GetObject().SetActive(false);
    noadCount = engine::SettingsStore::Current().GetInt(noAdCountKey, 0);
    mult = std::clamp(noadCount + kLowestMult, kLowestMult, kHighestMult);
    if (adMultCount) adMultCount->text = "x" + std::to_string(mult);
    BindClick(claimButton.Get(), *this, &LevelPass::OnClaimClick);
    BindClick(watchADButton.Get(), *this, &LevelPass::OnWatchClick);
}

void LevelPass::OnUpdate() {
    if (coinsText) coinsText->text = std::to_string(CoinsManager::Instance().currentCoins);
}

void LevelPass::InitTheAttritube() {
    GamePlay* play = GameManager::Instance().gamePlay.Get();
    medalStarCount = play && play->gamePlayUI ? play->gamePlayUI->starCount : 0;
    if (starCountText) starCountText->text = std::to_string(medalStarCount);
}

void LevelPass::OnClaimClick() {
    if (claimButton) claimButton->interactable = false;
    EventManager::TrackWithLevel("level_reward_claim");
    engine::SettingsStore::Current().SetInt(noAdCountKey, noadCount + 1);
    GameUserData::instance().AddStar(medalStarCount);
    ClosePanel();
}

void LevelPass::OnWatchClick() {
    engine::Ref<LevelPass> self = this;
    RewardedAd::Instance().ShowAd(
        [self] {
            if (!self) return;
            GameUserData::instance().AddStar(self->medalStarCount * self->mult);
            EventManager::TrackWithLevel("level_reward_ad");
            engine::SettingsStore::Current().DeleteKey(noAdCountKey);
            self->ClosePanel();
        },
        RewardedAdReward::LevelReward);
}

void LevelPass::ClosePanel() {
    PopUpManager* popups = Popups();
    if (!popups) return;
    GameUserData& user = GameUserData::instance();
    const auto models = GameManager::Instance().chessModels.size();
    if (user.data.unlockChess >= 0 && static_cast<std::size_t>(user.data.unlockChess) < models) {
        if (user.AddUnlockChess()) {
            popups->ShowShowSlider([] {
                if (PopUpManager* p = Popups()) p->ShowMedalModels(GameUserData::instance().NextUnlockChess());
            });
        } else {
            popups->ShowLevelNext(static_cast<float>(user.data.unlockChessProgress) / 100.0f);
        }
    } else {
        popups->ShowUnLockMedal();
    }
    popups->CloseLevelSuccess();
}

}  // namespace game

/*
 * Offers more time when a level has run out, paid for with a rewarded video or with coins, or lets
 * the player give up. OnStart chooses between the two offers by the day's key and unlocks the
 * close button after a delay. Both ways of going on end in Continue, which adds the time and
 * closes the popup; giving up takes two presses of the close button and leads to the failed popup.
 * The press handlers first ask Closing, because the buttons stay live during the fade-out.
 */
#include "game/ui/level_time_out.h"

#include <algorithm>
#include <string>

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/game_manager.h"
#include "game/data/coins_manager.h"
#include "game/data/game_progress_manager.h"
#include "game/services/ad_manager.h"
#include "game/services/banner_ad.h"
#include "game/services/rewarded_ad.h"
#include "game/services/event_manager.h"
#include "game/ui/bind_click.h"
#include "game/ui/game_play_ui.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/common_util.h"

namespace game {

namespace {

constexpr float kPulseSeconds = 0.8f;
constexpr float kBottomDelaySeconds = 0.3f;
constexpr float kCloseLockedSeconds = 2.0f;
constexpr float kCloseFadeSeconds = 1.0f;
constexpr float kCloudFadeSeconds = 0.2f;

PopUpManager* Popups() { return GameManager::Instance().popUpManager.Get(); }
GamePlay* Play() { return GameManager::Instance().gamePlay.Get(); }

// Without a running level or its HUD the count is 0.
int LevelStars() {
    GamePlay* play = Play();
    return play && play->gamePlayUI ? play->gamePlayUI->starCount : 0;
}

engine::Button* ButtonOn(engine::SceneObject* object) {
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

void Continue() {
    if (GamePlay* play = Play()) play->GameAddLeftTime();
    if (PopUpManager* popups = Popups()) popups->CloseLevelTimeOut();
}

}  // namespace

void LevelTimeOut::OnCreate() {
    BindClick(ButtonOn(adButton.Get()), *this, &LevelTimeOut::PressAd);
    BindClick(ButtonOn(coinsButton.Get()), *this, &LevelTimeOut::PressCoins);
    BindClick(ButtonOn(adBottom.Get()), *this, &LevelTimeOut::PressBottomAd);
    BindClick(closeBtnImg ? ButtonOn(&closeBtnImg->GetObject()) : nullptr, *this, &LevelTimeOut::PreeClose);
}

void LevelTimeOut::OnStart() {
    // The date under this key is noted in PressAd's reward callback and not on opening, so a video
    // that earned no reward leaves the day's offer standing.
    const bool offerAd = CommonUtil::CheckIsNewDay(dailyKey);
    if (adButton) adButton->SetActive(offerAd);
    if (coinsButton) coinsButton->SetActive(!offerAd);
    // Just the button on offer pulses. The loop has no end, so OnDestroy kills it on both buttons.
    if (engine::SceneObject* pulsing = offerAd ? adButton.Get() : coinsButton.Get())
        engine::Tweens::Scale(pulsing->GetTransform(), engine::Vec3{1.05f, 1.05f, 1}, kPulseSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
    // The small coin reward appears beside the coin offer only, a moment after the popup.
    if (!offerAd) StartRoutine(ShowAdBottom());
    if (closeBtnImg) {
        closeBtnImg->color = {1, 1, 1, 0};
        engine::Ref<LevelTimeOut> self = this;
        // The close button works once its fade has completed: 2 seconds of delay and 1 of fading,
        // so 3 seconds after the start. Without an image there is nothing to fade and it works at
        // once.
        engine::UiTweens::Fade(*closeBtnImg, 1, kCloseFadeSeconds).SetDelay(kCloseLockedSeconds).OnComplete([self] {
            if (self) self->closeCanUse = true;
        });
    } else {
        closeCanUse = true;
    }
    BannerAd::HiddenAd();
}

void LevelTimeOut::OnDestroy() {
    // Undoes the hiding in OnStart, provided a banner is still due.
    if (AdManager::ShouldShowBannerAd()) BannerAd::ShowAd();
    if (adButton) engine::Tweens::Kill(adButton->GetTransform());
    if (coinsButton) engine::Tweens::Kill(coinsButton->GetTransform());
}

engine::Routine LevelTimeOut::ShowAdBottom() {
    co_await engine::WaitSeconds(kBottomDelaySeconds);
    if (adBottom) adBottom->SetActive(true);
}

void LevelTimeOut::PressAd() {
    if (Closing()) return;
    RewardedAd::ShowAd(
        [] {
            // Nothing here depends on the popup, so a reward that arrives after it has gone still
            // notes the day and adds the time.
            EventManager::TrackWithLevel("level_fail_add_time");
            CommonUtil::NoteCurrentDatetime(dailyKey);
            Continue();
        },
        RewardedAdReward::LevelTimeOut);
}

// Once its close has begun the popup fades out for a moment with its buttons
// live; a second press then must not pay or continue again.
bool LevelTimeOut::Closing() const {
    // A popup missing from the manager's open list is on its way out. Without a manager the answer
    // is also true, which makes the buttons do nothing.
    PopUpManager* popups = Popups();
    if (!popups) return true;
    const auto& open = popups->currentScalePopList;
    return std::none_of(open.begin(), open.end(),
                        [this](const engine::Ref<engine::SceneObject>& p) { return p.Get() == &GetObject(); });
}

void LevelTimeOut::PressCoins() {
    if (Closing()) return;
    CoinsManager& coins = CoinsManager::Instance();
    // With 99 coins the shop opens over this popup, which stays for another try; with 100 the
    // level goes on.
    if (coins.currentCoins < kContinuePrice) {
        if (PopUpManager* popups = Popups()) popups->ShowShop();
        return;
    }
    // What is bought comes first: the level goes on and is saved with its
    // extra time, then the coins go. A kill between the two costs nothing.
    Continue();
    GameProgressManager::Instance().SaveGame();
    coins.RemoveCoins(kContinuePrice);
}

void LevelTimeOut::PressBottomAd() {
    if (Closing()) return;
    engine::Ref<LevelTimeOut> self = this;
    RewardedAd::ShowAd(
        [self] {
            // The coins are paid before the popup is looked at, since the video has been watched
            // either way. Only the counter needs the popup: it starts at 10, and the tenth reward
            // brings it to 0 and hides the button.
            CoinsManager::Instance().AddCoins(kBottomReward);
            if (!self) return;
            --self->adTimes;
            if (self->adTimesText) self->adTimesText->text = std::to_string(self->adTimes);
            if (self->adTimes <= 0 && self->adBottom) self->adBottom->SetActive(false);
        },
        RewardedAdReward::LevelTimeOutBottom);
}

void LevelTimeOut::PreeClose() {
    if (!closeCanUse || Closing()) return;
    // The first press only shows the stars at stake and returns; the next one gives the level up.
    if (isFirstClose) {
        isFirstClose = false;
        if (cloudText) cloudText->text = std::to_string(LevelStars());
        if (cloudGo) {
            auto* group = cloudGo->GetComponent<engine::CanvasGroup>();
            if (!group) group = &cloudGo->AddComponent<engine::CanvasGroup>();
            // Made transparent before it is activated, so the bubble doesn't flash at full
            // strength ahead of its fade.
            group->alpha = 0;
            cloudGo->SetActive(true);
            engine::UiTweens::Fade(*group, 1, kCloudFadeSeconds);
        }
        return;
    }
    EventManager::TrackWithLevel("level_fail_close");
    // The card fades under the cover as the failed popup grows over it; the
    // bubble would be a third layer in that cross-fade.
    if (cloudGo) cloudGo->SetActive(false);
    if (PopUpManager* popups = Popups()) {
        popups->CloseLevelTimeOutNoCover();
        popups->ShowLevelFailed();
    }
}

}  // namespace game

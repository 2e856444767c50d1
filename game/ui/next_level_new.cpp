/*
 * Shows the screen after a cleared level, with the model-unlock bar, a level bar and a star bar
 * that each lead to a chest, and the share of players beaten. ShowSlider runs the sequence: it
 * moves the unlock bar, loads the chest numbers, starts the bars from their stored positions and
 * binds the buttons. A ready chest opens over this screen; RecoverButton then stores where the
 * bars stand and runs them again from fresh numbers. The settings store carries bar positions from
 * one showing to the next.
 */
#include "game/ui/next_level_new.h"

#include <cmath>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/store/settings_store.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/data/coins_manager.h"
#include "game/data/game_user_data.h"
#include "game/data/level_data_manager.h"
#include "game/ui/anim_move_tool.h"
#include "game/ui/bind_click.h"
#include "game/ui/game_play_ui.h"
#include "game/ui/home_ui.h"
#include "game/ui/model_unlock_bar.h"
#include "game/ui/next_level.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/widget_tweens.h"
#include "game/util/ex_debug.h"
#include "game/util/extension_method.h"
#include "game/util/text_language.h"

namespace game {

namespace {

constexpr float kShakeStrength = 5;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
constexpr int kLowestDefeat = 3;
constexpr int kHighestDefeat = 99;

engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }

}  // namespace

void NextLevel_New::OnStart() {
    if (!defeatPlayerText || !PassedLevelTime()) return;  // past the table's end: the template's line stays
    const std::string tail = " " + std::to_string(GetDefeatPlayer()) + "% " + TranslatedOrTerm("of players!");
    ExtensionMethod::Text_ChangeLanguage(*defeatPlayerText, "You exceed", "", tail);
}

void NextLevel_New::OnUpdate() {
    if (coinsCountText) coinsCountText->text = std::to_string(CoinsManager::Instance().currentCoins);
    // The percentage is read back from the bar each frame, so it climbs with the fill.
    if (progressText && slider) progressText->text = ModelUnlockBar::PercentText(slider->fillAmount);
}

void NextLevel_New::OnLateUpdate() {
    // Sampled each frame so that OnDestroy has the fill even when the bar has been destroyed
    // before this component.
    if (redProgress) redFill_ = redProgress->fillAmount;
}

void NextLevel_New::OnDestroy() {
    // Closed in mid-move, the bar stores the point it had reached and the next showing goes on
    // from there. With no fill ever taken, the stored value is left as it is.
    if (redFill_) Store().SetFloat(leveLastProgress, *redFill_);
    GameManager::Instance().CheckShowShortInterstitialAd();
}

// TreasureMoving needs the numbers InitTreasureData loads. RefreshUI follows it because
// CountStarsUp has by then set shownStars_ to the starting count; the other way round, the label
// would first show the final count.
void NextLevel_New::ShowSlider(float value) {
    SliderMoving(value);
    InitTreasureData();
    TreasureMoving();
    RefreshUI();
    AddButtonListener();
}

void NextLevel_New::SliderMoving(float value) {
    if (slider) ModelUnlockBar::MoveTo(*slider, value);
}

void NextLevel_New::InitTreasureData() {
    // The level at which the next level chest is ready, or the first chest's distance when nothing
    // is stored.
    redTreasureCanPickLevel = Store().GetInt(levelKey, HomeUI::kLevelsPerChest);
    nowMaxLevel = GameManager::Instance().maxLevelID;
    lastLevelProgress = Store().GetFloat(leveLastProgress, 0);
    // A waiting chest counts as a full bar. The remainder alone would show an empty one when
    // starCount is exactly kStarsPerChest.
    nowStarCount = HomeUI::Instance().CanPickStarTreasure()
                       ? HomeUI::kStarsPerChest
                       : GameUserData::instance().data.starCount % HomeUI::kStarsPerChest;
    lastStarCount = Store().GetInt(starLastKey, 0);
    shownStars_ = static_cast<float>(nowStarCount);
}

void NextLevel_New::TreasureMoving() {
    constexpr auto kLevels = static_cast<float>(HomeUI::kLevelsPerChest);
    constexpr auto kStars = static_cast<float>(HomeUI::kStarsPerChest);
    if (redProgress) {
        // Below the chest's level the bar shows the levels past the last multiple of
        // kLevelsPerChest; from that level on it is full.
        const float end = nowMaxLevel < redTreasureCanPickLevel
                              ? static_cast<float>(nowMaxLevel % HomeUI::kLevelsPerChest) / kLevels
                              : 1.0f;
        // A target below the stored fill means a new round has begun. With 0.8 stored and a target
        // of 0.1, the bar fills from 0 to 0.1 and doesn't run backwards.
        if (end < lastLevelProgress) lastLevelProgress = 0;
        engine::Tweens::Kill(*redProgress);  // a second run starts where the bar is told, not where it got to
        redProgress->fillAmount = lastLevelProgress;
        // Set here too, so a screen destroyed before its first late update stores this start.
        redFill_ = lastLevelProgress;
        DoFillAmount(*redProgress, end, kBarSeconds).SetUpdate(true);
    }
    if (purpleProgress) {
        const float end = static_cast<float>(nowStarCount) / kStars;
        float start = static_cast<float>(lastStarCount) / kStars;
        if (end < start) start = 0;
        // A full star bar is shown full at once, and its label has nothing to count up.
        if (nowStarCount >= HomeUI::kStarsPerChest) start = 1;
        engine::Tweens::Kill(*purpleProgress);
        purpleProgress->fillAmount = start;
        DoFillAmount(*purpleProgress, end, kBarSeconds).SetUpdate(true);
        // The fraction goes back to stars, so the label starts from the same point as the bar,
        // including a start that was reset to 0.
        CountStarsUp(start * kStars);
    }
}

// The win's stars count up as the bar fills, so the payoff is seen arriving.
void NextLevel_New::CountStarsUp(float from) {
    shownStars_ = from;
    if (!purpleProgressText) return;
    engine::Text& label = *purpleProgressText;
    // The count is a tween on the label, so killing it there keeps an earlier run from writing
    // over this one.
    engine::Tweens::Kill(label);
    engine::Ref<NextLevel_New> self = this;
    engine::Tweens::To<float>(
        label, [self] { return self ? self->shownStars_ : 0.0f; },
        [self](float stars) {
            if (!self || !self->purpleProgressText) return;
            self->shownStars_ = stars;
            self->purpleProgressText->text = self->StarsLine();
        },
        static_cast<float>(nowStarCount), kBarSeconds)
        .SetUpdate(true);
}

std::string NextLevel_New::StarsLine() const {
    // The running count lies between whole stars while it moves: 7.4 reads as 7 and 7.5 as 8.
    return std::to_string(std::lround(shownStars_)) + "/" + std::to_string(HomeUI::kStarsPerChest);
}

void NextLevel_New::RefreshUI() {
    if (levelText)
        ExtensionMethod::Text_ChangeLanguage(
            *levelText, "Level", "",
            " " + std::to_string(GameManager::Instance().currentLevelID) + " " + TranslatedOrTerm("Clear"));
    if (redProgressText)
        redProgressText->text = std::to_string(nowMaxLevel) + "/" + std::to_string(redTreasureCanPickLevel);
    if (purpleProgressText) purpleProgressText->text = StarsLine();
}

void NextLevel_New::AddButtonListener() {
    BindClick(nextButton.Get(), *this, &NextLevel_New::GoToNextLevel);
    BindClick(homeButton.Get(), *this, &NextLevel_New::GoToHome);
    HomeUI& home = HomeUI::Instance();
    // Only a chest that is ready gets a handler and its effects.
    if (home.CanPickLevelTreasure()) OfferChest(redButton.Get(), redLightEffect.Get(), true);
    if (home.CanPickStarTreasure()) OfferChest(purpleButton.Get(), purpleLightEffect.Get(), false);
}

// A ready chest: a press opens it here; its light turns and the chest shakes
// until it is claimed.
void NextLevel_New::OfferChest(engine::Button* button, engine::Image* light, bool isRed) {
    if (!button) return;
    engine::Ref<NextLevel_New> self = this;
    // The handler is appended and stays after the chest has been claimed, which is why
    // OpenTreasureOnThisPanel checks again.
    button->onClick.push_back([self, isRed] {
        if (self) self->OpenTreasureOnThisPanel(isRed);
    });
    if (light) {
        light->GetObject().SetActive(true);
        // Each loop is one full turn at even speed and ends at the angle it began with, so the
        // endless rotation shows no jump.
        engine::Tweens::LocalRotate(light->GetTransform(), {0, 0, 360}, kLightTurnSeconds,
                                    engine::RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1)
            .SetUpdate(true);
    }
    engine::Tweens::ShakeRotation(button->GetTransform(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                                  kShakeRandomness, true)
        .SetLoops(-1)
        .SetUpdate(true);
}

void NextLevel_New::StopChestReady(engine::Button* button, engine::Image* light) {
    if (light) {
        engine::Tweens::Kill(light->GetTransform());
        light->GetObject().SetActive(false);
    }
    if (button) {
        engine::Tweens::Kill(button->GetTransform());
        // Killing the shake can leave the chest tilted in mid-swing, so it is set upright.
        button->GetTransform().SetLocalRotation(engine::Quat::Identity());
    }
}

void NextLevel_New::OpenTreasureOnThisPanel(bool isRed) {
    HomeUI& home = HomeUI::Instance();
    if (isRed ? !home.CanPickLevelTreasure() : !home.CanPickStarTreasure()) return;
    if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->OpenTreasureOnGame(isRed);
}

// The positions are stored first because FinallySliderMoveAnim reads them back as its starting
// points. After a star chest is claimed the stored count is the full one; the new remainder, say
// 3, lies below it, so the bar refills from 0 to 3. A chest still waiting keeps its light and
// shake.
void NextLevel_New::RecoverButton() {
    Store().SetInt(starLastKey, nowStarCount);
    if (redProgress) Store().SetFloat(leveLastProgress, redProgress->fillAmount);
    HomeUI& home = HomeUI::Instance();
    if (!home.CanPickLevelTreasure()) StopChestReady(redButton.Get(), redLightEffect.Get());
    if (!home.CanPickStarTreasure()) StopChestReady(purpleButton.Get(), purpleLightEffect.Get());
    FinallySliderMoveAnim();
}

// Repeats the chest part of ShowSlider. The unlock bar has already moved and the buttons are
// already bound; AddButtonListener here would append the chest handlers again.
void NextLevel_New::FinallySliderMoveAnim() {
    InitTreasureData();
    RefreshUI();
    TreasureMoving();
}

void NextLevel_New::AddFlyItem(int coin, int idea, int freeze) {
    ExDebug::Debug("准备添加的数量是：" + std::to_string(coin) + "," + std::to_string(idea) + "," +
                       std::to_string(freeze),
                   "Coin");
    GameUserData& user = GameUserData::instance();
    // All three amounts are credited before any flight starts, so leaving the screen early loses
    // none of them. AlreadyPaid tells the coin flight that the coins are in the account.
    user.AddTipCount(idea);
    user.AddFreezeCount(freeze);
    user.AddCoins(coin);  // with the claim: the flight only shows them
    AnimMoveTool::ShowAnim_Coin(GetObject(), coinsMoveTarget.Get(), conisBorn.Get(), coin, nullptr,
                                AnimMoveTool::CoinCredit::AlreadyPaid);
    engine::Ref<NextLevel_New> self = this;
    auto fly = [self](AnimMoveTool::AnimType type, int count) {
        if (self)
            AnimMoveTool::ShowAnim_Treasure(self->GetObject(), self->coinsMoveTarget.Get(), type, nullptr, count,
                                            self->conisBorn.Get());
    };
    // The freeze and tip flights start after their own delays, and fly drops them if the screen
    // has closed by then.
    ExtensionMethod::MyInvoke(*this, kFreezeFlyDelay, [fly, freeze] { fly(AnimMoveTool::AnimType::Freeze, freeze); });
    ExtensionMethod::MyInvoke(*this, kTipFlyDelay, [fly, idea] { fly(AnimMoveTool::AnimType::Tip, idea); });
    RefreshUI();
}

// The highest level is one past the level just passed and the rows count from 0, hence the 2: a
// maxLevelID of 5 reads rows[3]. A maxLevelID of 1 gives -1, and that or an index past the table
// gives no time.
std::optional<std::int32_t> NextLevel_New::PassedLevelTime() const {
    const auto& rows = LevelDataManager::Instance().models;
    const int index = GameManager::Instance().maxLevelID - 2;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return std::nullopt;
    return rows[static_cast<std::size_t>(index)].time;
}

std::int32_t NextLevel_New::GetDefeatPlayer() const {
    const std::optional<std::int32_t> time = PassedLevelTime();
    if (!time) return kLowestDefeat;
    const float amount = static_cast<float>(LevelDataManager::CurrentModel().amount);
    // The time left as a share of the level's time less 1.5 seconds for each unit of amount. With
    // 100 seconds, an amount of 20 and 35 seconds left, that is 35 / (100 - 30), so 50 percent.
    // When the allowance exceeds the level's time, the divisor is negative and the result falls to
    // kLowestDefeat.
    const float p = GamePlayUI::leaveTime / (static_cast<float>(*time) - 1.5f * amount) * 100.0f;
    if (p >= 100.0f) return kHighestDefeat;
    // No time left on a level whose countdown had none to spare is 0 / 0.
    if (p <= 2.0f || std::isnan(p)) return kLowestDefeat;
    return static_cast<std::int32_t>(p);
}

void NextLevel_New::GoToHome() { NextLevel::LeaveHome(); }
void NextLevel_New::GoToNextLevel() { NextLevel::LeaveToNextLevel(); }

}  // namespace game

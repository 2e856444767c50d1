/*
 * Runs the level clock and the combo meter from fixed updates. OnFixedUpdate gathers step time
 * until a second is full, then TimeSub spends it on the ad freeze, else on the booster freeze,
 * else on leftTime, and reports to GamePlay when the clock runs out. The meter drains on every
 * step in between unless it is frozen or disabled. RefreshUI resets both for a level;
 * SetupPropView supplies the combo widgets, and without them the counting still works undrawn.
 */
#include "game/props/game_timer_manager.h"

#include <cfloat>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/time/time_state.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/core/game_play.h"
#include "game/services/interstitial_ad.h"
#include "game/services/audio_manager.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/widget_tweens.h"
#include "game/util/game_config_key.h"
#include "game/util/time_text.h"

namespace game {

void GameTimerManager::OnCreate() {
    // Remembered so that ShowHeader can put it back when a freeze ends.
    if (headBgImg) normalSprite = headBgImg->sprite;
    if (timeOutEffectImage) timeOutEffectImage->color = engine::Color::Clear();
}

void GameTimerManager::OnStart() {
    // The callback captures this, so OnDestroy has to remove it by the kept id.
    adHiddenSubscription_ =
        InterstitialAd::OnAdHiddenEvent.Add([this](const std::string& id) { OnInterstitialHidden(id); });
}

void GameTimerManager::OnDestroy() { InterstitialAd::OnAdHiddenEvent.Remove(adHiddenSubscription_); }

// The next three ticks leave the clock alone. The value is set, not added, so two ads in a row do
// not stack, and TapChessAction ends the wait early.
void GameTimerManager::OnInterstitialHidden(const std::string& /*adUnitId*/) { adFreezeTime = 3; }

void GameTimerManager::SetupPropView(const PropBtnList& bar) {
    comboProgress = bar.comboProgress;
    comboFreeze = bar.comboFreeze;
    comboText = bar.comboText;
    freezeBtnImg = bar.freezeBtnImg;
}

void GameTimerManager::RefreshUI(GameType /*type*/) {
    leftTime = GamePlay::Instance().levelData.time;
    ShowTime();
    freezeLeftTime = 0;
    ShowHeader(normalSprite);
    DisComboFreeze();
    if (GameManager::Instance().maxLevelID > 2)
        EnableCombo();
    else
        DisableCombo();
    lastValue = 0;
    willPlayEnd = false;
    comboRate = 1;
    comboValue = 0;
    RefreshCombo(0, 1);
}

void GameTimerManager::ProgressTime(int seconds) {
    leftTime = seconds;
    ShowTime();
}

void GameTimerManager::OnFixedUpdate() {
    if (isTimePause || !GameManager::IsPlaying() || willPlayEnd) return;
    // Returning here halts the clock and the combo alike while such a popup is up.
    if (PopUpManager* popups = GameManager::Instance().popUpManager.Get(); popups && popups->HasScalePopup()) return;
    float step = engine::GameTime().DeltaTime();
    time += step;
    // Fifty steps of 0.02 add up to a hair under 1 in floats; half a step of
    // slack makes the fiftieth the tick, so a second lasts exactly a second.
    if (time + step * 0.5f >= 1.0f && leftTime >= 0) {
        time = 0;  // the excess is dropped, not carried
        TimeSub();
    }
    // Checked after the tick, because the clock must go on counting the freeze down while the
    // combo stands still.
    if (freezeCombo || disableCombo) return;
    if (comboValue > 0) {
        // A full meter lasts 10 s × 0.9^(rate - 1): 10 s at rate 1, 9 s at rate 2, 8.1 s at rate
        // 3.
        comboValue -= 100.0f / (10.0f * std::pow(0.9f, static_cast<float>(comboRate - 1))) * step;
        lastValue = comboValue;
        RefreshCombo(comboValue, comboRate);
    } else if (std::fabs(lastValue) > FLT_MIN) {
        // The meter has just run dry.
        comboRate = 1;
        // Clearing this keeps the branch from running again on later steps.
        lastValue = 0;
        comboValue = 0;
        RefreshCombo(0, 1);
    }
}

void GameTimerManager::TimeSub() {
    // With the default of 60 the warning plays from 59 down to 1; leftTime is still the value
    // before this tick.
    if (leftTime >= 1 && leftTime < showLastTime) TimerDoShakeAnim();
    // Spent before the booster freeze, so an ad costs the player no frozen seconds.
    if (adFreezeTime >= 1) {
        --adFreezeTime;
        return;
    }
    if (freezeLeftTime >= 1) {
        --freezeLeftTime;
        // The tick that ends the freeze still returns below, so a freeze of 2 holds the clock for
        // two ticks and the third takes a second.
        if (freezeLeftTime <= 0) {
            DisComboFreeze();
            ShowHeader(normalSprite);
        }
        return;
    }
    --leftTime;
    if (leftTime <= 0) GamePlay::Instance().OnGameTimeOut();
    ShowTime();
}

void GameTimerManager::Freeze() {
    AudioManager::PlaySound(CommonConfig::model.propFreeze, 1);
    // Added, not set: a freeze during a freeze lengthens it.
    freezeLeftTime += GameConfigKey::ChessItemFreezeTime;
    ShowHeader(freezeSprite);
    freezeCombo = true;
    if (comboFreeze) comboFreeze->GetObject().SetActive(true);
    if (freezeBtnImg) DoFade(*freezeBtnImg, 0.7f, 0.2f);
}

// A clock below zero counts as zero, so adding 30 to -1 gives 30.
void GameTimerManager::AddPlayTime(int seconds) { leftTime = std::max(leftTime, 0) + seconds; }

// One star for every 30 seconds begun: 60 left gives 2, 61 gives 3, 0 gives none.
int GameTimerManager::GetTimeStar() const {
    return static_cast<int>(std::ceil(static_cast<float>(leftTime) / 30.0f));
}

void GameTimerManager::SubTime() {
    leftTime = std::max(0, leftTime - 30);
    ShowTime();
}

void GameTimerManager::AddCombo() {
    comboValue = 100;
    comboRate += 1;
    // Goes before RefreshCombo: its flag stops the fill from being written, which for 100 would be
    // fmod(100, 100) = 0, an empty bar.
    FullCombo();
    RefreshCombo(comboValue, comboRate);
}

void GameTimerManager::ResetComboUI() {
    comboRate = 1;
    lastValue = 0;
    comboValue = 0;
    RefreshCombo(0, 1);
}

void GameTimerManager::DisComboFreeze() {
    freezeCombo = false;
    if (comboFreeze) comboFreeze->GetObject().SetActive(false);
    if (freezeBtnImg) DoFade(*freezeBtnImg, 1.0f, 0.2f);
}

void GameTimerManager::EnableCombo() {
    disableCombo = false;
    ShowComboWidget(true);
}

void GameTimerManager::DisableCombo() {
    ShowComboWidget(false);
    comboRate = 1;
    disableCombo = true;
    comboValue = 0;
}

void GameTimerManager::RefreshCombo(float value, int rate) {
    // While the filling tween runs it alone owns the bar; the rate text is updated regardless.
    if (!isComboAnima && comboProgress) comboProgress->fillAmount = std::fmod(value, 100.0f) / 100.0f;
    if (comboText) comboText->text = "x" + std::to_string(rate);
}

void GameTimerManager::FullCombo() {
    if (!comboProgress) return;
    isComboAnima = true;
    DoFillAmount(*comboProgress, 1, 0.2f).SetEase(engine::Ease::OutCubic).OnComplete([this] { isComboAnima = false; });
}

void GameTimerManager::TimerDoShakeAnim() {
    if (freezeLeftTime > 0 || !timeText) return;
    engine::Text& label = *timeText;
    // An echo of the clock that grows and fades away.
    engine::SceneObject& echoObject =
        GetScene().CreateObjectOf<engine::RectTransform>("TimeEcho", &label.GetTransform());
    auto& rect = static_cast<engine::RectTransform&>(echoObject.GetTransform());
    if (auto* labelRect = label.GetRectTransform()) rect.SetSizeDelta(labelRect->SizeDelta());
    rect.SetLocalPosition({0, 0, 0});
    auto& echo = echoObject.AddComponent<engine::Text>();
    echo.text = label.text;
    echo.font = label.font;
    echo.fontSize = label.fontSize;
    echo.alignment = label.alignment;
    echo.color = label.color;
    // Keeps the echo from catching taps as it grows to twice the label's size.
    echo.raycastTarget = false;
    DoColor(echo, engine::Color(1, 1, 1, 0), 0.8f);
    // Held by reference and tested on completion, as the echo may be gone before its tween ends.
    engine::Ref<engine::SceneObject> held = &echoObject;
    engine::Tweens::Scale(rect, 2.0f, 0.8f).OnComplete([held] {
        if (held) held->GetScene().Destroy(*held);
    });
    // A flash takes 1 s in and 1 s out, so starting it only on even seconds keeps flashes from
    // overlapping while the clock runs.
    if (leftTime % 2 == 0 && timeOutEffectImage) {
        engine::Image& overlay = *timeOutEffectImage;
        DoColor(overlay, engine::Color::White(), 1.0f).SetEase(engine::Ease::OutCubic).OnComplete([&overlay] {
            DoFade(overlay, 0, 1.0f).SetEase(engine::Ease::OutCubic);
        });
    }
}

void GameTimerManager::ShowTime() {
    if (timeText) timeText->text = LevelClockText(leftTime);
}

void GameTimerManager::ShowHeader(const std::shared_ptr<engine::Sprite>& sprite) {
    // A missing sprite leaves the header as it is.
    if (headBgImg && sprite) headBgImg->sprite = sprite;
}

void GameTimerManager::ShowComboWidget(bool shown) {
    if (!comboProgress) return;
    // Switches the bar's parent, so everything else under that parent hides and shows with it.
    if (engine::Transform* parent = comboProgress->GetTransform().Parent()) parent->GetObject().SetActive(shown);
}

}  // namespace game

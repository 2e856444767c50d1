// The HUD's reward animations: combo stars of every cleared pair, the time
// stars of a win and the level-end sequence.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/core/game_play.h"
#include "game/data/coins_manager.h"
#include "game/data/game_user_data.h"
#include "game/data/level_reward.h"
#include "game/props/game_timer_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/common_config.h"
#include "game/ui/game_play_ui.h"
#include "game/ui/piggy_anim.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/take_score.h"
#include "game/util/saturating.h"

namespace game {

// The gap shrinks as the combo grows: 1 star gives 0.2 s, 3 stars give 0.2 × 0.64 = 0.128 s. The
// cap at 16 keeps longer runs at about 0.007 s instead of letting the gap sink towards zero.
float GamePlayUI::StarInterval(int stars) {
    return 0.2f * std::pow(0.8f, static_cast<float>(std::min(stars, 16) - 1));
}

// Returns null without a template, so callers test starTemplate before using the result. The copy
// becomes a child of this HUD, which makes localPos a point in the HUD's own space.
engine::SceneObject* GamePlayUI::NewStar(engine::Vec3 localPos) {
    if (!starTemplate) return nullptr;
    engine::SceneObject& star = GetScene().Instantiate(*starTemplate, &GetTransform());
    star.GetTransform().SetLocalScale({1, 1, 1});
    star.GetTransform().SetLocalPosition(localPos);
    star.SetActive(true);
    return &star;
}

// When the board is already empty, lastAnimID takes the same animID that the star routine
// receives, so the routine can tell that it belongs to the final clear. Raising animID between
// those two uses would break the match: with animID 11, lastAnimID becomes 11, the routine gets 11
// and the next clear would be 12.
void GamePlayUI::BreakAnima(engine::Vec3 pos, PropType propType) {
    engine::RectTransform* rect = OwnRect();
    engine::Vec3 local;
    if (rect && World2UI(*rect, pos, local)) {
        GamePlay& play = GamePlay::Instance();
        if (play.boardBuilder && play.boardBuilder->allChess.empty()) lastAnimID = animID;
        if (propType == PropType::None) StartRoutine(CollectStarAnima(local, animID));
        animID += 1;
    }
    if (propType != PropType::None) {
        if (GamePropManager* props = GamePlay::Instance().gameProp.Get()) props->ShowProp(propType, local);
        BreakProp();
    }
}

// A combo rate of 3 adds 2 stars, the same sum as in CollectStarAnima, but the count and its text
// change at once without waiting for a flight.
void GamePlayUI::BreakProp() {
    GameTimerManager* timer = GamePlay::Instance().gameTimer.Get();
    starCount = SaturatingAdd(starCount, timer ? timer->comboRate - 1 : 0);
    if (starText) starText->text = std::to_string(starCount);
}

// The combo is read once at the start, so a later change of the rate does not alter this flight.
// With n = 3 the stars leave at about 0, 0.128 and 0.256 s and each flies for 1 s: the counter
// rises by 3 at about 1 s, and for the final clear the win check waits for the third landing near
// 1.26 s.
engine::Routine GamePlayUI::CollectStarAnima(engine::Vec3 pos, std::int32_t clearID) {
    GameTimerManager* timer = GamePlay::Instance().gameTimer.Get();
    const int n = timer ? timer->comboRate - 1 : 0;
    engine::RectTransform* rect = OwnRect();
    if (n <= 0) co_return;
    if (!rect || !starT || !starTemplate) {  // nothing to fly: the reward and the win check at once
        ChangeStarText(SaturatingAdd(starCount, n), 0);
        if (clearID == lastAnimID) GamePlay::Instance().CheckWin();
        co_return;
    }
    engine::Vec3 target = starT->Position();
    engine::Vec2 targetLocal;
    // The path is in this rectangle's local space, so the counter's position is converted from a
    // screen point before it can serve as the end point.
    engine::RectTransform::ScreenPointToLocalPointInRectangle(*rect, {target.x, target.y}, targetLocal);
    const std::vector<engine::Vec3> path{pos, pos + engine::Vec3{-80, -30, 0}, {targetLocal.x, targetLocal.y, 0}};
    const float interval = StarInterval(n);
    engine::Ref<GamePlayUI> self = this;
    for (int i = 0; i < n; ++i) {
        engine::Ref<engine::SceneObject> ref = NewStar(pos);
        const bool last = i == n - 1;
        engine::Tweens::LocalPath(ref->GetTransform(), path, 1.0f, engine::PathType::CatmullRom, 10)
            .SetEase(engine::Ease::InCubic)
            .OnComplete([self, ref, i, n, last, clearID] {
                if (self) {
                    // The first landing adds the whole n. The later stars are only for show;
                    // adding on each landing would count the combo n times.
                    if (i == 0) self->ChangeStarText(SaturatingAdd(self->starCount, n), 0);
                    if (clearID == self->lastAnimID && last) GamePlay::Instance().CheckWin();
                }
                if (ref) ref->GetScene().Destroy(*ref);
            });
        co_await engine::WaitSeconds(interval);
    }
}

std::int32_t GamePlayUI::WonLevelStars() const {
    const GameTimerManager* timer = GamePlay::Instance().gameTimer.Get();
    if (GameManager::Instance().currentLevelID < 3 || !timer) return starCount;
    return SaturatingAdd(starCount, timer->GetTimeStar());
}

void GamePlayUI::GameSuccess() {
    GameTimerManager* timer = GamePlay::Instance().gameTimer.Get();
    leaveTime = timer ? timer->GetLeaveTime() : 0;
    // Both values are taken before the flight starts, since CollectTimeStar calls SubTime on the
    // same timer for each star. With 40 stars and 12 time stars, timeStar is 12 and totalStar 52;
    // below level 3 they are 0 and 40.
    const int timeStar = WonLevelStars() - starCount;
    totalStar = WonLevelStars();
    if (GameManager::Instance().currentLevelID < 3 || !timer) {
        StartRoutine(GotoNextLevel2());
        return;
    }
    ChangeStarText(totalStar, 0.1f);
    StartRoutine(CollectTimeStar(timeStar));
}

// The landing of the last star starts the level end, not the end of the loop, so the early exit
// has to call GoToNextLevel itself.
engine::Routine GamePlayUI::CollectTimeStar(int timeStar) {
    if (timeStar <= 0 || !clockT || !starT || !starTemplate) {  // nothing flies; the level still ends
        GoToNextLevel();
        co_return;
    }
    // One pitch serves the whole flight and depends on its size: 12 stars give 1.6.
    const float pitch = 1 + static_cast<float>(timeStar) * 0.05f;
    engine::Ref<GamePlayUI> self = this;
    for (int i = 0; i < timeStar; ++i) {
        engine::Ref<engine::SceneObject> ref = NewStar({0, 0, 0});
        ref->GetTransform().SetPosition(clockT->Position());
        const bool last = i == timeStar - 1;
        engine::Tweens::Move(ref->GetTransform(), starT->Position(), 0.2f)
            .SetEase(engine::Ease::InCubic)
            .OnComplete([self, ref, last] {
                if (last && self) self->GoToNextLevel();
                if (ref) ref->GetScene().Destroy(*ref);
            });
        if (GameTimerManager* timer = GamePlay::Instance().gameTimer.Get()) timer->SubTime();
        // Each wait is 5% shorter than the one before: 0.1 s at first, about 0.06 s at i = 10. The
        // requested waits add up to less than 2 s however many stars fly.
        co_await engine::WaitSeconds(0.1 * std::pow(0.95, i));
        AudioManager::PlaySoundPitch(CommonConfig::model.collectionStarSound, pitch, 0.8f);
    }
}

void GamePlayUI::GoToNextLevel() { StartRoutine(GotoNextLevel2()); }

engine::Routine GamePlayUI::GotoNextLevel2() {
    GameManager& manager = GameManager::Instance();
    if (manager.currentLevelID <= 2 && GamePlay::Instance().levelData.Type() == GameType::normal)
        co_await engine::WaitSeconds(0.5);
    AudioManager::PlaySound(CommonConfig::model.levelPass, 1);
    if (playParticle) playParticle->PlayParticleSystem();
    co_await engine::WaitSeconds(1.0);
    PopUpManager* popups = manager.popUpManager.Get();
    if (!popups) co_return;
    // The close actions outlive nothing: a HUD gone by then is simply skipped.
    engine::Ref<GamePlayUI> self = this;
    // The close action is in place before the popup opens. Level 2 claims its reward once that
    // popup closes, while level 1 goes straight to the claim.
    if (manager.currentLevelID == 2) {
        TakeScore::OnCloseAction = [self] {
            if (self) self->ShowUnlockImmediately();
        };
        popups->OpenTakeScore(false);
        co_return;
    }
    if (manager.currentLevelID == 1) {
        ShowUnlockImmediately();
        co_return;
    }
    Piggy_Anim::OnCloseAction = [self] {
        if (self) self->ShowSuccessView();
    };
    if (manager.maxLevelID == 21 || manager.maxLevelID == 51) {
        popups->OpenTakeScore(true);
    } else {
        engine::SettingsStore& store = engine::SettingsStore::Current();
        constexpr const char* kPiggyAnimKey = "IsOpenPiggyAnimCount";
        const bool full = CoinsManager::Instance().piggyBankCount >= 600;
        const int opened = store.GetInt(kPiggyAnimKey, 0);
        // With a full bank the popup opens five more times, storing 1 to 5; after that the
        // sequence goes directly to the success view. While the bank is not full the counter stays
        // untouched and the popup opens each time.
        if (full && opened >= 5) {
            ShowSuccessView();
            co_return;
        }
        if (full) store.SetInt(kPiggyAnimKey, opened + 1);
        popups->OpenPiggy_Anim(50);
    }
}

// The first two levels have no result popup: their reward is claimed here.
void GamePlayUI::ShowUnlockImmediately() {
    PopUpManager* popups = GameManager::Instance().popUpManager.Get();
    if (!popups) return;
    GameUserData& user = GameUserData::instance();
    const int level = GameManager::Instance().currentLevelID;
    // A pending reward takes precedence over a newly built one. The claim comes first, so the test
    // below reads the progress as it stands after it.
    LevelReward::Pending().value_or(LevelReward::For(level, 0)).Claim(1);
    if (user.data.unlockChessProgress >= 100) {
        popups->ShowShowSlider([] {
            if (PopUpManager* later = GameManager::Instance().popUpManager.Get())
                later->ShowMedalModels(GameUserData::instance().NextUnlockChess());
        });
    } else {
        popups->ShowLevelNext(static_cast<float>(user.data.unlockChessProgress) / 100.0f);
    }
}

void GamePlayUI::ShowSuccessView() {
    if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->ShowLevelSuccess();
}

}  // namespace game

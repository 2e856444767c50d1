/*
 * Turns presses on the tip, recall and freeze buttons into actions in the level and keeps the
 * shown counts in step with the user data. A press first passes its gates, then offers the
 * purchase if the count is used up, and otherwise asks the play objects to act. The labels are
 * redrawn when OnFreeUpdated fires, so the press methods leave them alone. Tip and recall share
 * one timed lock; freeze neither checks nor sets it.
 */
#include "game/ui/prop_btn_list.h"

#include <string>

#include "game/core/game_manager.h"
#include "game/core/game_play.h"
#include "game/data/game_user_data.h"
#include "game/services/audio_manager.h"
#include "game/ui/buy_prop.h"
#include "game/ui/pop_up_manager.h"

namespace game {

namespace {

void ShowCount(engine::Text* label, int count) {
    if (label) label->text = count > 0 ? std::to_string(count) : "+";
}

void ShowButton(engine::SceneObject* button, bool shown) {
    if (button) button->SetActive(shown);
}

void OfferToBuy(BuyProp::BuyHintType type) {
    if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->ShowBuyProp(type);
}

// What stops a tip or a recall: the lock, a level not being played, an empty board.
bool Blocked(bool locked) {
    // The tests stop at the first that holds, so boardBuilder is known to be set before allChess
    // is read. bufferManager is tested here because both callers then use it unchecked.
    GamePlay& play = GamePlay::Instance();
    return locked || !play.isPlaying || !play.boardBuilder || play.boardBuilder->allChess.empty() ||
           !play.bufferManager;
}

}  // namespace

void PropBtnList::OnCreate() {
    freeUpdatedSubscription_ = GameUserData::OnFreeUpdated.Add([this] { RefreshProp(); });
}

// The lock's routine stops with the bar; the lock must not outlive it, or the
// next level would start with tip and recall dead.
void PropBtnList::OnDisable() { functionTime = false; }

// The event is static and its callback holds a bare this, so it must not stay subscribed once the
// component is gone.
void PropBtnList::OnDestroy() { GameUserData::OnFreeUpdated.Remove(freeUpdatedSubscription_); }

void PropBtnList::RefreshProp() {
    const UserData& profile = GameUserData::instance().data;
    ShowCount(tipFreeCount.Get(), profile.autoTipCount);
    ShowCount(freezeFreeCount.Get(), profile.freezeCount);
    ShowCount(recallFreeCount.Get(), profile.recallCount);
    // While maxLevelID is 1 the buttons stay hidden, though their counts are written all the same.
    bool shown = GameManager::Instance().maxLevelID != 1;
    ShowButton(tipBtn.Get(), shown);
    ShowButton(freezeBtn.Get(), shown);
    ShowButton(recallBtn.Get(), shown);
}

void PropBtnList::PressTip() {
    if (Blocked(functionTime)) return;
    GameUserData& profile = GameUserData::instance();
    if (profile.data.autoTipCount <= 0) {
        OfferToBuy(BuyProp::BuyHintType::tip);
        return;
    }
    // A tip that could not be given leaves here, before the sound, the lock and the count, so it
    // costs nothing.
    if (!GamePlay::Instance().bufferManager->AutoTip()) return;
    AudioManager::PlaySound(CommonConfig::model.propTip, 1);
    StartRoutine(FunctionLock());
    profile.UseAutoTip();
}

void PropBtnList::PressRecall() {
    if (Blocked(functionTime)) return;
    GameUserData& profile = GameUserData::instance();
    if (profile.data.recallCount <= 0) {
        OfferToBuy(BuyProp::BuyHintType::recall);
        return;
    }
    if (!GamePlay::Instance().bufferManager->RecallOneChess()) return;
    BaseBufferManager::OnSentBack.Invoke(false);
    StartRoutine(FunctionLock());
    profile.UseRecall();
}

void PropBtnList::PressFreeze() {
    GamePlay& play = GamePlay::Instance();
    if (!play.isPlaying) return;
    GameUserData& profile = GameUserData::instance();
    if (profile.data.freezeCount <= 0) {
        OfferToBuy(BuyProp::BuyHintType::freeze);
        return;
    }
    // Asked before UseFreeze, so a press costs nothing when the timer is absent or can't freeze
    // now.
    if (!play.gameTimer || !play.gameTimer->CanUseFreeze()) return;
    profile.UseFreeze();
    play.Freeze();
}

engine::Routine PropBtnList::FunctionLock() {
    functionTime = true;
    co_await engine::WaitSeconds(kLockSeconds);
    functionTime = false;
}

}  // namespace game

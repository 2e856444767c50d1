/*
 * Drives a level through its states. Play and Restart lead to GameStart, which replaces the board
 * and tray components, resets the flags and fills the board; AddChess then moves picked items from
 * board to tray, and Break books a cleared pair. isPlaying guards the end, so that a level is won
 * or failed once, and willPlayEnd marks the stretch between the last item leaving the board and
 * the win. GameAddLeftTime and GameResurgence set isPlaying again to carry on a failed level.
 */
#include "game/core/game_play.h"

#include "engine/math/color.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/normal_board_builder.h"
#include "game/core/normal_buffer.h"
#include "game/data/game_progress_manager.h"
#include "game/data/level_data_manager.h"
#include "game/services/ad_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/event_manager.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/ex_debug.h"

namespace game {

void GamePlay::OnCreate() { gamePlane = GetComponent<GamePlane>(); }

void GamePlay::ShowHud(bool shown) {
    if (gamePlayUI) gamePlayUI->GetObject().SetActive(shown);
}

void GamePlay::Play() {
    if (isPlaying) return;
    ShowHud(true);
    levelData = LevelDataManager::CurrentModel();
    GameStart();
    if (gamePlayUI) gamePlayUI->Play();
}

// Saved progress goes first, since GameStart would otherwise rebuild the board from it in
// SetupProgress. levelData is kept, so the same level starts again.
void GamePlay::Restart() {
    GameProgressManager::Instance().ClearProgress();
    if (bufferManager) bufferManager->Clear();
    if (boardBuilder) boardBuilder->Clear();
    GameStart();
}

void GamePlay::Next() {
    levelData = LevelDataManager::CurrentModel();
    Restart();
}

void GamePlay::Close() {
    // Only a running level with items left on the board is saved. This must come before isPlaying
    // is reset and before the board and tray are cleared, as afterwards there is nothing left to
    // save.
    if (!isPlaying || willPlayEnd)
        GameProgressManager::Instance().ClearProgress();
    else
        GameProgressManager::Instance().SaveGame();
    isPlaying = false;
    if (gamePlayUI) gamePlayUI->Close();
    if (boardBuilder) boardBuilder->Clear();
    if (bufferManager) bufferManager->Clear();
    ShowHud(false);
}

void GamePlay::GameStart() {
    // A gameType set on the controller overrides the level's own type; Null leaves the choice to
    // the level.
    GameType mode = gameType != GameType::Null ? gameType : levelData.Type();
    ExDebug::Debug("游戏模式是：" + GameTypeName(mode), engine::Color(1, 0, 0), Tags::Null);
    SwitchBorder(mode);
    SwitchBuffer(mode);
    ChangeWall();
    willPlayEnd = false;
    isPlaying = true;
    firstBreak = true;
    if (gameTimer) gameTimer->RefreshUI(mode);
    // The HUD starts its star count from 0, so it is set up before a saved
    // level adds its stars to it.
    if (gamePlayUI) gamePlayUI->RefreshUI();
    SetupProgress();
    engine::InvokeAfter(*this, 0.5, [this] { CheckHelpTip(); });
    EventManager::TrackWithLevel("level_begin");
    DoAfterMagent();
}

// Every mode is played with the ordinary board and tray.
void GamePlay::SwitchBorder(GameType /*type*/) {
    // The old builder is destroyed at once, so that the object does not carry two when the new one
    // is added.
    if (BaseBoardBuilder* old = boardBuilder.Get()) GetScene().DestroyImmediate(*old);
    auto& builder = GetObject().AddComponent<NormalBoardBuilder>();
    builder.content = boarderT;
    boardBuilder = &builder;
}

void GamePlay::SwitchBuffer(GameType /*type*/) {
    if (BaseBufferManager* old = bufferManager.Get()) GetScene().DestroyImmediate(*old);
    auto& tray = GetObject().AddComponent<NormalBuffer>();
    tray.content = bufferT;
    bufferManager = &tray;
}

// Undoes what an earlier level did to the frame and the wall angles, such as RefreshTop or
// VerticalWall.
void GamePlay::ChangeWall() {
    if (!gamePlane) return;
    gamePlane->OriginTop();
    gamePlane->OriginWall();
}

// Without a cache a new board is made. With one, the board, the stars and the time left are all
// restored, so that the level goes on where it was saved.
void GamePlay::SetupProgress() {
    std::optional<GameProgressManager::PreviousSessionData> cache = GameProgressManager::Instance().GetCache();
    if (!cache) {
        boardBuilder->CreatChess();
        return;
    }
    boardBuilder->CreatChessWithProgress(cache->list);
    if (gamePlayUI) gamePlayUI->ProgressStar(cache->starNum);
    if (gameTimer) gameTimer->ProgressTime(cache->leftTime);
}

void GamePlay::CreatChess() {
    if (boardBuilder) boardBuilder->CreatChess();
}

// A pick is ignored while the jaws move, when the tray holds two items, or while a single tray
// item is still on its way. The item leaves the board's list before it enters the tray.
void GamePlay::AddChess(ChessItem& item) {
    if (!boardBuilder || !bufferManager || isJaggedAnima) return;
    BaseBufferManager& tray = *bufferManager;
    if (tray.Count() >= 2) return;
    if (tray.Count() == 1 && tray.chessList.front() && tray.chessList.front()->isMoving) return;
    boardBuilder->RemoveChess(item);
    tray.AddChess(item);
    if (gameTimer) gameTimer->adFreezeTime = 0;
    CheckHelpTip();
}

void GamePlay::Break(engine::Vec3 pos, PropType propType) {
    if (GameManager::Instance().maxLevelID > 2) {
        if (isPlaying && gameTimer) gameTimer->AddCombo();
        if (gamePlayUI) gamePlayUI->BreakAnima(pos, propType);
    }
    if (gameTimer) gameTimer->DisComboFreeze();
    CheckEndCombo();
    // The first pair of each level only restarts the ad clock; interstitials can come from the
    // second pair on.
    if (firstBreak) {
        BaseAdManager::MarkLastAdTime();
        firstBreak = false;
    } else if (gameTimer && gameTimer->comboRate <= 2) {
        // No interstitial while a combo of 3 or more runs.
        GameManager::Instance().CheckShowInterstitialAd();
    }
}

// Once the board is empty, OnGameTimeOut no longer fails the level and Close drops the progress
// instead of saving it.
void GamePlay::CheckEndCombo() {
    if (!boardBuilder || !boardBuilder->allChess.empty()) return;
    willPlayEnd = true;
    if (gameTimer) gameTimer->willPlayEnd = true;
}

void GamePlay::CheckWin() {
    if (boardBuilder) boardBuilder->CheckWin();
}

void GamePlay::ResetCombo() {
    if (gameTimer) gameTimer->ResetComboUI();
}

// isFirstFail is static, so a new level does not reset it: two fails in one app run send three
// events.
void GamePlay::SendFail(const char* eventName) {
    EventManager::TrackWithLevel(eventName);
    if (isFirstFail) {
        EventManager::TrackWithLevel("level_first_fail");
        isFirstFail = false;
    }
}

void GamePlay::OnGameOver(bool success) {
    if (!isPlaying) return;  // a level ends once
    isPlaying = false;
    if (success) {
        EventManager::TrackWithLevel("level_success");
        GameManager::Instance().GamePass();
        if (gamePlayUI) gamePlayUI->GameSuccess();
        return;
    }
    ResetCombo();
    AudioManager::PlaySound(CommonConfig::model.levelFail, 1);
    if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->ShowLevelTimeOut();
    SendFail("level_fail_box_full");
}

void GamePlay::OnGameTimeOut() {
    if (!isPlaying || willPlayEnd) return;
    isPlaying = false;
    AudioManager::PlaySound(CommonConfig::model.levelFail, 1);
    ResetCombo();
    if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->ShowLevelTimeOut();
    SendFail("level_fail_time_up");
}

// isPlaying has to be true again, or the level could neither be won nor time out after the extra
// 60 seconds.
void GamePlay::GameAddLeftTime() {
    isPlaying = true;
    if (boardBuilder) boardBuilder->ResetAllChess();
    if (gameTimer) gameTimer->AddPlayTime(60);
}

void GamePlay::GameResurgence() {
    isPlaying = true;
    if (bufferManager) bufferManager->ResetAllChess();
    if (boardBuilder) boardBuilder->ResetAllChess();
}

void GamePlay::AddPlayTime(int time) {
    if (gameTimer) gameTimer->AddPlayTime(time);
}

void GamePlay::Freeze() {
    if (gameTimer) gameTimer->Freeze();
}

}  // namespace game

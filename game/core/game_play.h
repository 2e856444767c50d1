#pragma once

#include "engine/math/vec.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "game/core/base_board_builder.h"
#include "game/core/base_buffer_manager.h"
#include "game/core/chess_item.h"
#include "game/core/game_plane.h"
#include "game/data/game_type.h"
#include "game/data/level_model.h"
#include "game/props/game_prop_manager.h"
#include "game/props/game_timer_manager.h"
#include "game/props/prop_type.h"
#include "game/ui/game_play_ui.h"
#include "game/util/singleton.h"

namespace game {

// Runs one level from its start to a win or a time-out: a fresh board and
// tray at every start, picks handed to the tray, cleared pairs booked, and
// the shared effects props and the HUD use.
class GamePlay : public Singleton<GamePlay> {
public:
    bool isPlaying = false;
    engine::Ref<engine::SceneObject> bufferObj;
    engine::Ref<engine::SceneObject> bufferJaggedL;
    engine::Ref<engine::SceneObject> bufferJaggedR;
    engine::Ref<engine::Transform> bufferT;
    engine::Ref<engine::Transform> boarderT;
    engine::Ref<GamePlayUI> gamePlayUI;
    engine::Ref<GameTimerManager> gameTimer;
    engine::Ref<GamePropManager> gameProp;
    engine::Ref<BaseBoardBuilder> boardBuilder;
    engine::Ref<BaseBufferManager> bufferManager;
    engine::Ref<GamePlane> gamePlane;
    LevelModel levelData;
    bool willPlayEnd = false;
    GameType gameType = GameType::Null;
    const engine::SceneObject* BoomParticle = nullptr;
    bool firstBreak = true;
    static inline bool isFirstFail = true;  // for the app's whole run
    bool isJaggedAnima = false;
    engine::Ref<ChessItem> helpTarget;  // what the hand shows, while it shows

    void OnCreate() override;
    // The tutorial hand follows the item it points at, and the player's choice.
    void OnUpdate() override;

    void Play();
    void Restart();
    void Next();
    void Close();
    void GameStart();
    void AddChess(ChessItem& item);
    void Break(engine::Vec3 pos, PropType propType);
    void CheckWin();
    void CheckEndCombo();
    void CheckHelpTip();
    // What the tutorial hand points at: the partner of the one item in the
    // tray, else the last item of the board's list; only items lying on the
    // board (one flying back from the tray is still in it). None: nothing to show.
    ChessItem* HelpTarget() const;
    void SetupProgress();
    void CreatChess();
    void OnGameOver(bool success);
    void OnGameTimeOut();
    void GameAddLeftTime();
    void GameResurgence();
    void AddPlayTime(int time);
    void Freeze();
    void ChangePositionWithBoom();
    void ExplodTheItems();
    void ChangeAllItemPosition();
    void CommonShakeObj(engine::SceneObject& obj);
    void AnimaBufferJagged();
    engine::Routine InsTheEffect(engine::Vec3 pos);
    void SwitchBorder(GameType type);
    void SwitchBuffer(GameType type);
    void ChangeWall();
    // The magnet prop: it flies in, gathers up to three pairs and flies out.
    void ShowMagent();
    // The magnet's start and end: taps and the clock off, then on again.
    void DoBeforeMagent();
    void DoAfterMagent();

private:
    void ResetCombo();
    void SendFail(const char* eventName);
    void ShowHud(bool shown);
};

}  // namespace game

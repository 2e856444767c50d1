#include <string>

#include "engine/text/fonts.h"
#include "engine/ui/event_system.h"
#include "game/core/camera_texture.h"
#include "game/content/play_area.h"
#include "game/core/play_view_fit.h"
#include "game/data/game_progress_manager.h"
#include "game/props/freeze_on_board.h"
#include "game/props/item_add_light_moving.h"
#include "game/props/prop_manager.h"
#include "game/scene/effect_parts.h"
#include "game/scene/game_scene.h"
#include "game/scene/scene_parts.h"
#include "game/services/button_audio_listener.h"
#include "game/services/local_notification_manager.h"

namespace game {

using namespace scene_parts;

namespace {

// The level controller sits beside the play area component; the board and
// the tray are added to it at every level start.
GamePlay& WireGamePlay(engine::Scene& scene, const PlayArea& area, const LevelCanvas& level) {
    engine::SceneObject& object = scene.CreateObject("GamePlay");
    object.SetActive(false);
    auto& plane = object.AddComponent<GamePlane>();
    plane.topWall = area.walls.topWall;
    plane.leftWall = area.walls.leftWall;
    plane.rightWall = area.walls.rightWall;
    plane.bottomWall = area.walls.bottomWall;
    plane.border = level.border;
    plane.headLayout = level.headLayout;
    auto& play = object.AddComponent<GamePlay>();
    play.bufferObj = area.tray;
    play.bufferJaggedL = area.jawLeft;
    play.bufferJaggedR = area.jawRight;
    play.bufferT = area.trayContent ? &area.trayContent->GetTransform() : &area.tray->GetTransform();
    play.boarderT = &area.board->GetTransform();
    play.gamePlayUI = level.hud;
    play.gameTimer = level.timer;
    play.gameProp = level.props;
    if (level.hud && level.hud->bannerRoom) level.hud->bannerRoom->plane = &plane;
    play.BoomParticle = &BuildClearBurst(scene);
    auto& freeze = object.AddComponent<FreezeOnBoard>();
    freeze.timer = level.timer;
    freeze.snow = &BuildFreezeSnow(scene, area.board->GetTransform().Position());
    freeze.frost = level.frost;
    return play;
}

// The prop templates and their light-sweep materials, one per item base
// material (the fourth serves the fifth too).
engine::SceneObject& BuildPropManager(engine::Scene& scene, const content::ContentLibrary& content) {
    engine::SceneObject& object = scene.CreateObject("PropManager");
    object.SetActive(false);
    auto& props = object.AddComponent<PropManager>();
    // A null template may be passed on as it is; it means that the prop is not in the game.
    props.freezeTemplate = content.props.freeze;
    props.addTimeTemplate = content.props.addTime;
    props.starTemplate = content.props.star;
    props.resetTemplate = content.props.reset;
    props.treasureTemplate = content.props.treasure;
    props.magnetTemplate = content.props.magnet;
    // Pointers to the four fields let the loop assign them by index. For i = 0 it takes
    // itemMaterials[0], names the result "LightMoving1" and stores it in lightMovingMaterial1. The
    // content needs at least four item materials, none of them null.
    std::shared_ptr<engine::Material>* light[] = {&props.lightMovingMaterial1, &props.lightMovingMaterial2,
                                                  &props.lightMovingMaterial3, &props.lightMovingMaterial4};
    for (std::size_t i = 0; i < std::size(light); ++i)
        *light[i] = ItemAddLightMoving::MakeMaterial(*content.itemMaterials[i], "LightMoving" + std::to_string(i + 1));
    return object;
}

// The play camera draws into the picture under the HUD, framed for the
// screen's shape before the walls follow the board's frame.
void WirePlayView(const PlayArea& area, const LevelCanvas& level) {
    auto& texture = area.cameraObject->AddComponent<CameraTexture>();
    texture.cameraTargetImg = level.picture;
    auto& fit = area.cameraObject->AddComponent<PlayViewFit>();
    fit.playCamera = area.playCamera;
    fit.border = level.border;
    fit.boardHalfSize = {content::PlayAreaSize::kBoardHalfWidth, content::PlayAreaSize::kBoardHalfDepth};
    fit.referenceHeight = area.cameraObject->GetTransform().Position().y;
    fit.clearTop = scene_parts::kHeaderAndTitleDepth;
}

GameManager& WireGameManager(engine::Scene& scene, const content::ContentLibrary& content, const PlayArea& area,
                             const HomeCanvas& home, const LevelCanvas& level, const PopupCanvas& popups,
                             GamePlay& play) {
    engine::SceneObject& object = scene.CreateObject("GameManager");
    object.SetActive(false);
    auto& manager = object.AddComponent<GameManager>();
    object.AddComponent<LocalNotificationManager>();
    manager.englishFont = std::string(engine::Fonts::kDefaultName);
    manager.japaneseFont = "JapaneseGothic";
    manager.homeUI = home.homeUI;
    manager.gameUI = level.canvas;
    manager.gamePlay = &play;
    manager.popUpManager = popups.popUpManager;
    manager.chessModels = content.chessModels;
    manager.guideModels = content.guideModels;
    manager.playCamera = area.playCamera;
    return manager;
}

}  // namespace

GameScene BuildGameScene(engine::Scene& scene) {
    // First, so that it turns pointer input into events before anything else runs.
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();

    GameScene built;
    built.content = content::BuildContent(scene);
    engine::SceneObject& audio = BuildAudio(scene);
    BuildFlyingRewardTemplates(scene);
    PlayArea area = BuildPlayArea(scene, built.content);
    HomeCanvas home = BuildHomeCanvas(scene);
    LevelCanvas level = BuildLevelCanvas(scene, *area.playCamera);
    PopupCanvas popups = BuildPopupCanvas(scene);
    WirePlayView(area, level);
    level.boardReveal->home = home.canvas;
    engine::SceneObject& props = BuildPropManager(scene, built.content);
    GamePlay& play = WireGamePlay(scene, area, level);
    GameManager& manager = WireGameManager(scene, built.content, area, home, level, popups, play);
    BuildLoadingIndicatorTemplate(scene);
    engine::SceneObject& loading = BuildLoadingScreen(scene);

    UseConfiguredAdNetwork();  // before start-up starts the ad SDK
    // Creation steps run here, each after everything it reads is wired. The
    // loading screen comes last: its creation starts the services (profile,
    // identity, attribution, configuration, level and clip tables).
    for (engine::SceneObject* object : {&audio, area.root, area.board, area.tray, area.cameraObject, level.canvas,
                                        home.canvas, popups.canvas, &props, &play.GetObject(), &manager.GetObject()})
        object->SetActive(true);
    ButtonAudioListener::AutoAddButtonAudioListener(scene);
    // From the start: it makes its folder (or says why it cannot) and saves
    // an unfinished level at every pause.
    GameProgressManager::Instance();
    loading.SetActive(true);

    built.manager = &manager;
    built.play = &play;
    built.timer = level.timer;
    built.picker = level.picker;
    built.playCamera = area.playCamera;
    built.loadingScreen = loading.GetComponent<OpenGamePanel>();
    return built;
}

}  // namespace game

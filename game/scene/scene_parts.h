#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/content/content_library.h"
#include "game/core/game_manager.h"
#include "game/core/game_play.h"
#include "game/core/fix_head_layout.h"
#include "game/core/ray_cast.h"
#include "game/props/game_prop_manager.h"
#include "game/props/game_timer_manager.h"
#include "game/ui/banner_room.h"
#include "game/ui/board_reveal.h"
#include "game/ui/home_ui.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/prop_btn_list.h"

namespace game::scene_parts {

// Every builder makes its objects inactive, wires them, and leaves the
// activation (which runs the creation steps) to BuildGameScene, so that no
// component is created before the fields it reads are set.

struct PlayArea {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* board = nullptr;  // the board root
    engine::SceneObject* tray = nullptr;
    engine::SceneObject* cameraObject = nullptr;
    engine::Camera* playCamera = nullptr;
    content::PlayAreaTemplate walls;  // the instance's floor and walls
    engine::SceneObject* trayContent = nullptr;
    engine::SceneObject* jawLeft = nullptr;
    engine::SceneObject* jawRight = nullptr;
};
PlayArea BuildPlayArea(engine::Scene& scene, const content::ContentLibrary& content);

struct HomeCanvas {
    engine::SceneObject* canvas = nullptr;
    HomeUI* homeUI = nullptr;
};
HomeCanvas BuildHomeCanvas(engine::Scene& scene);

// Canvas units under the top (below a notch: the frame lowers the board by
// it) that the level screen's header (200) and the level's title hanging
// under it take: the board stays below.
inline constexpr float kHeaderAndTitleDepth = 290;

struct LevelCanvas {
    engine::SceneObject* canvas = nullptr;
    GameTimerManager* timer = nullptr;
    GamePlayUI* hud = nullptr;
    engine::RawImage* picture = nullptr;  // shows the play camera's texture
    RayCast* picker = nullptr;
    FixHeadLayout* headLayout = nullptr;
    engine::RectTransform* border = nullptr;  // where the board shows, with its edge markers
    GamePropManager* props = nullptr;
    engine::Image* frost = nullptr;  // over the board while a freeze holds
    BoardReveal* boardReveal = nullptr;  // needs the home screen
};
LevelCanvas BuildLevelCanvas(engine::Scene& scene, engine::Camera& playCamera);

// Pieces of the level canvas: the frame the walls follow, and the prop
// effects with their icons over the HUD.
engine::RectTransform& BuildBorder(engine::Scene& scene, engine::Transform& root);
GamePropManager& BuildPropEffects(engine::Scene& scene, engine::Transform& hud, engine::Transform& header,
                                  const PropBtnList& boosters);

// The booster bar along the bottom of the level screen; its combo widget goes
// into the header.
PropBtnList& BuildBoosterBar(engine::Scene& scene, engine::Transform& hud, engine::Transform& header);
// What moves the bar and the tray up while a level has the banner.
BannerRoom& BuildBannerRoom(engine::Transform& hud, PropBtnList& bar, engine::RectTransform& tray);

// The HUD's pieces: in the header's row the clock icon, the star counter,
// the pause button and the level title under it; the tray's place, the win
// particles, the flying star and the tutorial hand over the screen.
void BuildHud(engine::Scene& scene, engine::Transform& hudRoot, engine::RectTransform& header, GamePlayUI& hud);

// The template of the booster purchase popup.
engine::SceneObject& BuildBuyPropPopup(engine::Scene& scene);

struct PopupCanvas {
    engine::SceneObject* canvas = nullptr;
    PopUpManager* popUpManager = nullptr;
};
PopupCanvas BuildPopupCanvas(engine::Scene& scene);

// The loading screen over everything at launch (inactive, like every builder's).
engine::SceneObject& BuildLoadingScreen(engine::Scene& scene);
// The notice before an interstitial, and the reusable "Loading" indicator.
void BuildLoadingAdPopup(engine::Scene& scene, PopUpManager& popups);
void BuildLoadingIndicatorTemplate(engine::Scene& scene);
// The templates screens load by name for flying rewards: the coin and the
// four icons, and the floating amount.
void BuildFlyingRewardTemplates(engine::Scene& scene);

// The audio manager and the music.
engine::SceneObject& BuildAudio(engine::Scene& scene);

// Shared pieces of the canvas builders.
engine::SceneObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);
engine::RectTransform& MakeRect(engine::Scene& scene, const std::string& name, engine::Transform& parent);
engine::Text& MakeLabel(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                        const std::string& text, int fontSize);
// Marks a widget as meant to sit over (or under) its neighbours (see LayoutOverlay).
void MarkOverlay(engine::Component& widget);
// Keeps the text to one line, shrunk down to minSize where a longer
// language needs it to fit its box.
engine::Text& OnOneLine(engine::Text& text, int minSize);

}  // namespace game::scene_parts

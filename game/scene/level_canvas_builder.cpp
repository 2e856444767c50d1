#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "game/scene/scene_parts.h"
#include "game/ui/level_screen.h"

namespace game::scene_parts {

namespace {

// The clock in the header (the booster bar puts its combo meter beside it).
engine::RectTransform& BuildHeader(engine::Scene& scene, engine::Transform& root, GameTimerManager& timer) {
    engine::RectTransform& header = MakeRect(scene, "Head", root);
    header.SetAnchors({0, 1}, {1, 1});
    header.SetPivot({0.5f, 1});
    header.SetSizeDelta({0, 200});
    header.SetAnchoredPosition({0, 0});
    auto& background = header.GetObject().AddComponent<engine::Image>();
    background.color = {0.20f, 0.42f, 0.75f, 1};
    background.raycastTarget = false;
    timer.headBgImg = &background;

    engine::Text& time = MakeLabel(scene, "Time", header, "0:0", 90);
    time.color = engine::Color::White();
    timer.timeText = &time;

    engine::RectTransform& overlay = MakeRect(scene, "TimeOutEffect", root);
    overlay.StretchToParent();
    auto& effect = overlay.GetObject().AddComponent<engine::Image>();
    effect.raycastTarget = false;
    timer.timeOutEffectImage = &effect;
    return header;
}

}  // namespace

// The level screen: the picture of the play area that takes the touches,
// under the frame, the header with the clock, the HUD over it (title, star
// counter, pause, tutorial hand, win particles), the booster bar and the prop
// effects.
LevelCanvas BuildLevelCanvas(engine::Scene& scene, engine::Camera& playCamera) {
    LevelCanvas level;
    level.canvas = &MakeCanvas(scene, "GameCanvas", 0);
    engine::Transform& root = level.canvas->GetTransform();
    level.canvas->GetComponent<engine::CanvasGroup>()->alpha = 0;
    // Scaled by the screen's height, which the play camera's view follows:
    // the board's frame, and so the walls, keep their place on any shape.
    level.canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;

    engine::RectTransform& picture = MakeRect(scene, "BoardPicture", root);
    picture.StretchToParent();
    level.picture = &picture.GetObject().AddComponent<engine::RawImage>();
    level.picture->color = engine::Color::Clear();  // until the texture is there
    level.picker = &picture.GetObject().AddComponent<RayCast>();
    level.picker->portalCamera = &playCamera;
    level.border = &BuildBorder(scene, root);

    level.timer = &level.canvas->AddComponent<GameTimerManager>();
    engine::RectTransform& header = BuildHeader(scene, root, *level.timer);
    level.headLayout = &header.GetObject().AddComponent<FixHeadLayout>();

    engine::RectTransform& hud = MakeRect(scene, "GamePlayUI", root);
    hud.StretchToParent();
    level.hud = &hud.GetObject().AddComponent<GamePlayUI>();
    level.hud->gameCamera = &playCamera;
    hud.GetObject().AddComponent<LevelScreen>();
    level.hud->btnList1 = &BuildBoosterBar(scene, hud, header);
    level.props = &BuildPropEffects(scene, hud, header, *level.hud->btnList1);
    BuildHud(scene, hud, header, *level.hud);
    level.hud->bannerRoom = &BuildBannerRoom(hud, *level.hud->btnList1, *level.hud->bufferUI);
    return level;
}

}  // namespace game::scene_parts

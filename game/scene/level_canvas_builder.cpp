#include "engine/ui/button.h"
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
// under the frame, the header with the clock, the level's number, a restart
// button, the booster bar and the prop effects.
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
    auto& screen = hud.GetObject().AddComponent<LevelScreen>();
    engine::Text& title = MakeLabel(scene, "LevelTitle", hud, "", 56);
    title.GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    title.GetRectTransform()->SetAnchoredPosition({0, -250});
    screen.levelText = &title;

    engine::RectTransform& restart = MakeRect(scene, "Restart", hud);
    restart.SetAnchors({0, 1}, {0, 1});
    restart.SetSizeDelta({220, 100});
    restart.SetAnchoredPosition({150, -250});
    restart.GetObject().AddComponent<engine::Image>().color = {0.85f, 0.35f, 0.30f, 1};
    restart.GetObject().AddComponent<engine::Button>().onClick.push_back([] { GameManager::Instance().GameRestart(); });
    MakeLabel(scene, "Label", restart, "Restart", 44).color = engine::Color::White();
    level.hud->btnList1 = &BuildBoosterBar(scene, hud, header);
    level.props = &BuildPropEffects(scene, hud, header, *level.hud->btnList1);
    return level;
}

}  // namespace game::scene_parts

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/scene/scene_parts.h"
#include "game/ui/level_screen.h"

namespace game::scene_parts {

namespace {

// The clock in the header, and the combo meter beside it.
void BuildHeader(engine::Scene& scene, engine::Transform& root, GameTimerManager& timer) {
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

    engine::RectTransform& combo = MakeRect(scene, "Combo", header);
    combo.SetSizeDelta({220, 60});
    combo.SetAnchoredPosition({360, -20});
    engine::RectTransform& bar = MakeRect(scene, "ComboProgress", combo);
    bar.StretchToParent();
    auto& fill = bar.GetObject().AddComponent<engine::Image>();
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.color = {1.0f, 0.76f, 0.18f, 1};
    fill.raycastTarget = false;
    timer.comboProgress = &fill;
    engine::Text& rate = MakeLabel(scene, "ComboText", combo, "x1", 48);
    rate.color = engine::Color::White();
    timer.comboText = &rate;

    engine::RectTransform& overlay = MakeRect(scene, "TimeOutEffect", root);
    overlay.StretchToParent();
    auto& effect = overlay.GetObject().AddComponent<engine::Image>();
    effect.raycastTarget = false;
    timer.timeOutEffectImage = &effect;
}

}  // namespace

// The bare level screen: a picture over the play area that takes the taps,
// the header with the clock, the level's number and a restart button.
LevelCanvas BuildLevelCanvas(engine::Scene& scene, engine::Camera& playCamera) {
    LevelCanvas level;
    level.canvas = &MakeCanvas(scene, "GameCanvas", 0);
    engine::Transform& root = level.canvas->GetTransform();
    level.canvas->GetComponent<engine::CanvasGroup>()->alpha = 0;

    engine::RectTransform& picture = MakeRect(scene, "BoardPicture", root);
    picture.StretchToParent();
    picture.GetObject().AddComponent<engine::Image>().color = engine::Color::Clear();
    level.picker = &picture.GetObject().AddComponent<TapPicker>();
    level.picker->portalCamera = &playCamera;

    level.timer = &level.canvas->AddComponent<GameTimerManager>();
    BuildHeader(scene, root, *level.timer);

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
    return level;
}

}  // namespace game::scene_parts

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "game/art/palette.h"
#include "game/scene/scene_parts.h"
#include "game/ui/board_reveal.h"
#include "game/ui/clock_warning.h"
#include "game/ui/combo_meter_look.h"
#include "game/ui/level_screen.h"

namespace game::scene_parts {

namespace {

constexpr float kHeaderHeight = 200;
constexpr int kTimeFontSize = 84;
constexpr float kTimeWidth = 250;
constexpr float kTimeX = 70;  // from the header's middle

// The header: its background reaches up under a notch (FixHeadLayout grows
// it), its row of widgets stays below. The clock's time goes in the row now;
// the HUD and the booster bar put the rest beside it.
struct Header {
    engine::RectTransform* area = nullptr;
    engine::RectTransform* row = nullptr;
};

Header BuildHeader(engine::Scene& scene, engine::Transform& root, GameTimerManager& timer) {
    engine::RectTransform& header = MakeRect(scene, "Head", root);
    header.SetAnchors({0, 1}, {1, 1});
    header.SetPivot({0.5f, 1});
    header.SetSizeDelta({0, kHeaderHeight});
    header.SetAnchoredPosition({0, 0});
    engine::RectTransform& backRect = MakeRect(scene, "Background", header);
    backRect.StretchToParent();
    auto& background = backRect.GetObject().AddComponent<engine::Image>();
    background.color = {0.20f, 0.42f, 0.75f, 1};
    background.raycastTarget = false;
    MarkOverlay(background);  // reaches up under a notch
    timer.headBgImg = &background;

    engine::RectTransform& row = MakeRect(scene, "Row", header);
    row.SetAnchors({0, 0}, {1, 0});
    row.SetPivot({0.5f, 0});
    row.SetSizeDelta({0, kHeaderHeight});
    row.SetAnchoredPosition({0, 0});

    // Beside the clock's icon, right of the middle; sized for "10:00".
    engine::Text& time = MakeLabel(scene, "Time", row, "0:00", kTimeFontSize);
    time.GetRectTransform()->SetSizeDelta({kTimeWidth, 120});
    time.GetRectTransform()->SetAnchoredPosition({kTimeX, 0});
    time.color = engine::Color::White();
    timer.timeText = &time;

    engine::RectTransform& overlay = MakeRect(scene, "TimeOutEffect", root);
    overlay.StretchToParent();
    auto& effect = overlay.GetObject().AddComponent<engine::Image>();
    effect.raycastTarget = false;
    MarkOverlay(effect);
    timer.timeOutEffectImage = &effect;
    return {&header, &row};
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

    // What shows while the board's picture is hidden: the play area's own colour.
    engine::RectTransform& backdrop = MakeRect(scene, "Backdrop", root);
    backdrop.StretchToParent();
    auto& ground = backdrop.GetObject().AddComponent<engine::Image>();
    ground.color = playCamera.backgroundColor;
    ground.raycastTarget = false;
    MarkOverlay(ground);

    engine::RectTransform& picture = MakeRect(scene, "BoardPicture", root);
    picture.StretchToParent();
    level.picture = &picture.GetObject().AddComponent<engine::RawImage>();
    level.picture->color = engine::Color::Clear();  // until the texture is there
    level.picker = &picture.GetObject().AddComponent<RayCast>();
    MarkOverlay(*level.picture);  // the board under the HUD
    level.boardReveal = &picture.GetObject().AddComponent<BoardReveal>();
    level.boardReveal->picture = level.picture;
    level.picker->portalCamera = &playCamera;
    level.border = &BuildBorder(scene, root);
    engine::RectTransform& frost = MakeRect(scene, "Frost", root);
    frost.StretchToParent();
    level.frost = &frost.GetObject().AddComponent<engine::Image>();
    level.frost->color = art::palette::kIce.WithAlpha(0);
    level.frost->raycastTarget = false;
    MarkOverlay(*level.frost);

    level.timer = &level.canvas->AddComponent<GameTimerManager>();
    Header header = BuildHeader(scene, root, *level.timer);
    level.headLayout = &header.area->GetObject().AddComponent<FixHeadLayout>();

    engine::RectTransform& hud = MakeRect(scene, "GamePlayUI", root);
    hud.StretchToParent();
    level.hud = &hud.GetObject().AddComponent<GamePlayUI>();
    level.hud->gameCamera = &playCamera;
    hud.GetObject().AddComponent<LevelScreen>();
    level.hud->head = &header.area->GetObject();
    level.hud->btnList1 = &BuildBoosterBar(scene, hud, *header.row);
    level.props = &BuildPropEffects(scene, hud, *header.row, *level.hud->btnList1);
    BuildHud(scene, hud, *header.row, *level.hud);
    level.hud->bannerRoom = &BuildBannerRoom(hud, *level.hud->btnList1, *level.hud->bufferUI);

    const PropBtnList& bar = *level.hud->btnList1;
    auto& combo = bar.comboProgress->GetTransform().Parent()->GetObject().AddComponent<ComboMeterLook>();
    combo.timer = level.timer;
    combo.fill = bar.comboProgress;
    combo.label = bar.comboText;
    auto& clock = header.row->GetObject().AddComponent<ClockWarning>();
    clock.timer = level.timer;
    clock.clock = level.timer->timeText;
    return level;
}

}  // namespace game::scene_parts

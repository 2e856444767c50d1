#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "game/art/game_sprites.h"
#include "game/art/palette.h"
#include "game/scene/effect_parts.h"
#include "game/scene/popup_parts.h"
#include "game/scene/scene_parts.h"
#include "game/ui/play_particle.h"
#include "game/ui/tray_cues.h"

namespace game::scene_parts {

namespace {

// The middle of the tray's rectangle, up from the bottom of the screen.
constexpr float kTrayUiHeight = 385;  // the middle of the tray's place
constexpr float kTrayUiBox = 180;

// Above the middle of the screen: confetti, stars and sparks for the win.
PlayParticle& BuildWinParticles(engine::Scene& scene, engine::Transform& hud) {
    engine::RectTransform& rect = MakeRect(scene, "PlayParticle", hud);
    rect.SetAnchoredPosition({0, 200});
    BuildWinBurst(scene, rect);
    auto& moment = rect.GetObject().AddComponent<PlayParticle>();
    engine::Image& banner =
        MakeSlicedPicture(scene, "LevelComplete", rect, "button", {760, 170}, {0, 0}, art::palette::kAccent);
    banner.GetObject().AddComponent<engine::CanvasGroup>();
    engine::Text& words = MakeText(scene, "Label", banner.GetTransform(), 84, {0, 6}, art::palette::kTextLight);
    words.GetRectTransform()->SetSizeDelta({700, 150});
    words.fontStyle = engine::Text::FontStyle::Bold;
    words.resizeTextForBestFit = true;
    words.resizeTextMinSize = 40;
    words.resizeTextMaxSize = 84;
    words.GetObject().AddComponent<engine::Outline>().effectColor = art::palette::kOutline;
    banner.GetObject().SetActive(false);
    moment.banner = &banner.GetObject();
    return moment;
}

// The flying star: a star picture, kept inactive as a template.
engine::SceneObject& BuildStarTemplate(engine::Scene& scene, engine::Transform& hud) {
    engine::Image& star = MakePicture(scene, "StarTemplate", hud, "star", {80, 80}, {0, 0});
    star.GetObject().SetActive(false);
    return star.GetObject();
}

}  // namespace

void BuildHud(engine::Scene& scene, engine::Transform& hudRoot, engine::RectTransform& header, GamePlayUI& hud) {
    // Left to right: pause, the level's stars, the clock (its time beside it,
    // right of the middle), and the combo meter at the right edge.
    engine::Image& pause = MakePicture(scene, "Pause", header, "pause", {110, 110}, {0, 0});
    pause.raycastTarget = true;
    pause.GetRectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    pause.GetRectTransform()->SetAnchoredPosition({90, 0});  // from the left edge
    pause.GetObject().AddComponent<engine::Button>().onClick.push_back([&hud] { hud.PressPause(); });

    engine::RectTransform& counter = MakeRect(scene, "StarCounter", header);
    counter.SetAnchors({0, 0.5f}, {0, 0.5f});
    counter.SetSizeDelta({250, 100});
    counter.SetAnchoredPosition({305, 0});
    engine::Image& star = MakePicture(scene, "Star", counter, "star", {86, 86}, {-75, 0});
    hud.starImage = &star;
    hud.starT = &star.GetTransform();
    hud.starSprite = art::GameSprites::Get("star");
    hud.coinsSprite = art::GameSprites::Get("coin");
    engine::Text& count = MakeLabel(scene, "StarText", counter, "0", 60);
    count.GetRectTransform()->SetSizeDelta({150, 100});
    count.GetRectTransform()->SetAnchoredPosition({50, 0});
    count.alignment = engine::TextAnchor::MiddleLeft;
    count.color = art::palette::kTextLight;
    hud.starText = &count;

    engine::RectTransform& clockArea = MakeRect(scene, "HeadTime", header);
    clockArea.SetSizeDelta({90, 90});
    clockArea.SetAnchoredPosition({-105, 0});
    hud.headTime = &clockArea.GetObject();
    hud.clockT = &MakePicture(scene, "Clock", clockArea, "clock", {86, 86}, {0, 0}).GetTransform();

    // The title hangs under the header, outlined so that it reads over the
    // board.
    engine::Text& title = MakeLabel(scene, "LevelTitle", header, "", 56);
    title.GetRectTransform()->SetAnchors({0.5f, 0}, {0.5f, 0});
    title.GetRectTransform()->SetAnchoredPosition({0, -50});
    title.color = art::palette::kTextLight;
    auto& outline = title.GetObject().AddComponent<engine::Outline>();
    outline.effectColor = art::palette::kOutline;
    outline.effectDistance = {3, -3};
    hud.levelText = &title;

    // Above the booster bar: where the tray shows. Its pivot on its lower
    // edge puts the floor point the tray is placed by half its height up:
    // on its middle line.
    engine::RectTransform& tray = MakeRect(scene, "BufferUI", hudRoot);
    tray.SetAnchors({0.5f, 0}, {0.5f, 0});
    tray.SetPivot({0.5f, 0});
    tray.SetSizeDelta({900, kTrayUiBox});
    tray.SetAnchoredPosition({0, kTrayUiHeight - kTrayUiBox / 2});
    hud.bufferUI = &tray;
    auto& cues = tray.GetObject().AddComponent<TrayCues>();
    engine::Image& wrong = MakePicture(scene, "WrongPair", tray, "close", {150, 150}, {0, 0});
    MarkOverlay(wrong);
    wrong.GetObject().SetActive(false);
    cues.wrongMark = &wrong;
    cues.recallPuff = &BuildRecallPuff(scene, tray);

    hud.playParticle = &BuildWinParticles(scene, hudRoot);
    hud.starTemplate = &BuildStarTemplate(scene, hudRoot);
    // Last, so that the hand shows over every other piece of the screen.
    engine::Image& hand = MakePicture(scene, "HelpHand", hudRoot, "hand", {160, 160}, {0, 0});
    hand.GetRectTransform()->SetPivot({0.3f, 0.9f});  // the finger tip on the item
    hand.GetObject().SetActive(false);
    hud.helpHead = &hand.GetObject();
}

}  // namespace game::scene_parts

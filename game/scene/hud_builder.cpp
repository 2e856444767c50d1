#include <cmath>
#include <numbers>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "game/art/game_sprites.h"
#include "game/art/palette.h"
#include "game/scene/popup_parts.h"
#include "game/scene/scene_parts.h"
#include "game/ui/play_particle.h"

namespace game::scene_parts {

namespace {

// The middle of the tray's rectangle, up from the bottom of the screen.
constexpr float kTrayUiHeight = 385;  // the middle of the tray's place
constexpr float kTrayUiBox = 180;

// Twelve stars and coins round the middle of the screen: where the burst
// throws them (the particle finds them as its children).
PlayParticle& BuildWinParticles(engine::Scene& scene, engine::Transform& hud) {
    engine::RectTransform& rect = MakeRect(scene, "PlayParticle", hud);
    rect.SetAnchoredPosition({0, 200});
    constexpr int kPieces = 12;
    for (int i = 0; i < kPieces; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kPieces;
        const float reach = i % 2 ? 420.0f : 300.0f;
        MakePicture(scene, "Piece", rect, i % 3 == 2 ? "coin" : "star", {90, 90},
                    {reach * std::cos(angle), reach * std::sin(angle)});
    }
    return rect.GetObject().AddComponent<PlayParticle>();
}

// The flying star: a star picture, kept inactive as a template.
engine::SceneObject& BuildStarTemplate(engine::Scene& scene, engine::Transform& hud) {
    engine::Image& star = MakePicture(scene, "StarTemplate", hud, "star", {80, 80}, {0, 0});
    star.GetObject().SetActive(false);
    return star.GetObject();
}

}  // namespace

void BuildHud(engine::Scene& scene, engine::Transform& hudRoot, engine::RectTransform& header, GamePlayUI& hud) {
    hud.head = &header.GetObject();
    // The clock's icon beside the time the level timer writes.
    engine::RectTransform& clockArea = MakeRect(scene, "HeadTime", header);
    clockArea.SetSizeDelta({100, 100});
    clockArea.SetAnchoredPosition({-150, 0});
    hud.headTime = &clockArea.GetObject();
    hud.clockT = &MakePicture(scene, "Clock", clockArea, "clock", {90, 90}, {0, 0}).GetTransform();

    // The level's stars at the left, after the pause button.
    engine::RectTransform& counter = MakeRect(scene, "StarCounter", header);
    counter.SetAnchors({0, 0.5f}, {0, 0.5f});
    counter.SetSizeDelta({240, 100});
    counter.SetAnchoredPosition({320, 0});
    engine::Image& star = MakePicture(scene, "Star", counter, "star", {90, 90}, {-70, 0});
    hud.starImage = &star;
    hud.starT = &star.GetTransform();
    hud.starSprite = art::GameSprites::Get("star");
    hud.coinsSprite = art::GameSprites::Get("coin");
    engine::Text& count = MakeLabel(scene, "StarText", counter, "0", 64);
    count.GetRectTransform()->SetSizeDelta({150, 100});
    count.GetRectTransform()->SetAnchoredPosition({50, 0});
    count.alignment = engine::TextAnchor::MiddleLeft;
    count.color = art::palette::kTextLight;
    hud.starText = &count;

    engine::Image& pause = MakePicture(scene, "Pause", header, "pause", {120, 120}, {0, 0});
    pause.raycastTarget = true;
    pause.GetRectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    pause.GetRectTransform()->SetAnchoredPosition({100, 0});  // from the left edge
    pause.GetObject().AddComponent<engine::Button>().onClick.push_back([&hud] { hud.PressPause(); });

    // The title under the header, outlined so that it reads over the board.
    engine::Text& title = MakeLabel(scene, "LevelTitle", hudRoot, "", 56);
    title.GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    title.GetRectTransform()->SetAnchoredPosition({0, -250});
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

    hud.playParticle = &BuildWinParticles(scene, hudRoot);
    hud.starTemplate = &BuildStarTemplate(scene, hudRoot);
    // Last, so that the hand shows over every other piece of the screen.
    engine::Image& hand = MakePicture(scene, "HelpHand", hudRoot, "hand", {160, 160}, {0, 0});
    hand.GetRectTransform()->SetPivot({0.3f, 0.9f});  // the finger tip on the item
    hand.GetObject().SetActive(false);
    hud.helpHead = &hand.GetObject();
}

}  // namespace game::scene_parts

/*
 * Builds the shared pieces that popup templates are put together from: the full-screen frame,
 * pictures, texts, bars and buttons. Each function creates its object under the parent it is
 * given, sets its look and hands back the live component, so a caller may still change size,
 * touches or text afterwards. The pieces build on one another: a frame's ribbon and a coin pill
 * are sliced pictures, and a sliced picture is a plain one with a few settings replaced. No state
 * is kept between calls; all results live in the scene.
 */
#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "engine/ui/shadow.h"
#include "game/art/game_sprites.h"
#include "game/art/palette.h"
#include "game/scene/popup_parts.h"
#include "game/scene/scene_parts.h"
#include "game/util/text_language.h"

namespace game::scene_parts {

namespace palette = art::palette;

// Nests root, card, ribbon and title in that order, since each needs its parent's transform. The
// title is a term passed to Localized, not finished text. Callers add their own popup component to
// root and their content to panel.
PopupFrame MakePopupFrame(engine::Scene& scene, const std::string& name, engine::Vec2 panelSize,
                          const std::string& title) {
    PopupFrame frame;
    frame.root = &scene.CreateTemplateOf<engine::RectTransform>(name);
    auto& root = static_cast<engine::RectTransform&>(frame.root->GetTransform());
    root.StretchToParent();
    // Clear, but it takes the touches meant for what lies behind.
    frame.root->AddComponent<engine::Image>().color = {0, 0, 0, 0};
    // On the root, so that one group covers the card and a dim added later.
    frame.root->AddComponent<engine::CanvasGroup>();

    frame.panel = &MakeRect(scene, "Panel", root);
    frame.panel->SetSizeDelta(panelSize);
    auto& board = frame.panel->GetObject().AddComponent<engine::Image>();
    board.sprite = art::GameSprites::Get("panel");
    board.type = engine::Image::Type::Sliced;

    // The ribbon stays 60 inside the card on each side and stops growing at 680: a card 880 wide
    // gives min(760, 680) = 680, one 700 wide gives 580.
    const engine::Vec2 ribbon{std::min(panelSize.x - 120, 680.0f), 150};
    // Placed from the card's centre: for a height of 1240 the ribbon's middle is at 620 - 110 =
    // 510, so its top, at 585, lies 35 below the card's edge.
    frame.ribbon = &MakeSlicedPicture(scene, "Ribbon", *frame.panel, "button", ribbon,
                                      {0, panelSize.y * 0.5f - 110}, palette::kSecondaryButton);
    frame.title = &MakeText(scene, "Title", frame.ribbon->GetTransform(), 80, {0, 4}, palette::kTextLight);
    frame.title->GetRectTransform()->SetSizeDelta({ribbon.x - 60, ribbon.y - 20});
    // Long translations shrink from 80 down to 40 to stay inside the ribbon.
    frame.title->resizeTextForBestFit = true;
    frame.title->resizeTextMinSize = 40;
    frame.title->resizeTextMaxSize = 80;
    Localized(*frame.title, title);
    frame.title->GetObject().AddComponent<engine::Outline>().effectColor = palette::kOutline;
    return frame;
}

// Safe to call after the panel exists, because the dim is moved to the front of the child list and
// so is drawn before its siblings. It lets touches through: the frame's clear root image already
// takes them.
engine::Image& MakeDim(engine::Scene& scene, engine::SceneObject& root) {
    engine::RectTransform& dim = MakeRect(scene, "Dim", root.GetTransform());
    dim.StretchToParent();
    dim.SetAsFirstSibling();
    auto& image = dim.GetObject().AddComponent<engine::Image>();
    image.color = {0, 0, 0, 0.6f};
    image.raycastTarget = false;
    MarkOverlay(image);  // under the whole popup
    return image;
}

// The size is a box the sprite is fitted into without distortion. Touches are off, so a picture
// laid on a button does not take the button's presses; a caller that uses the picture itself as a
// button must turn raycastTarget back on.
engine::Image& MakePicture(engine::Scene& scene, const char* name, engine::Transform& parent, const char* sprite,
                           engine::Vec2 size, engine::Vec2 at) {
    engine::RectTransform& rect = MakeRect(scene, name, parent);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    auto& image = rect.GetObject().AddComponent<engine::Image>();
    image.sprite = art::GameSprites::Get(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// Aspect keeping is undone here because a 9-sliced sprite has to stretch to the exact box. Touches
// stay off, as MakePicture left them.
engine::Image& MakeSlicedPicture(engine::Scene& scene, const char* name, engine::Transform& parent, const char* sprite,
                                 engine::Vec2 size, engine::Vec2 at, engine::Color color) {
    engine::Image& picture = MakePicture(scene, name, parent, sprite, size, at);
    picture.type = engine::Image::Type::Sliced;
    picture.preserveAspect = false;
    picture.color = color;
    return picture;
}

// The fill is a child of the track, so it moves with it. It starts empty, and the owner drives
// fillAmount from 0 to 1: at 0.25 the left quarter of fillSize shows.
ProgressBar MakeProgressBar(engine::Scene& scene, const char* name, engine::Transform& parent, engine::Vec2 size,
                            engine::Vec2 fillSize, engine::Vec2 at, engine::Color color) {
    ProgressBar bar;
    bar.back = &MakePicture(scene, name, parent, "progress_bar", size, at);
    bar.back->preserveAspect = false;
    bar.back->color = palette::kBarTrack;
    bar.fill = &MakePicture(scene, "Fill", bar.back->GetTransform(), "progress_bar", fillSize, {0, 0});
    bar.fill->preserveAspect = false;
    bar.fill->type = engine::Image::Type::Filled;
    bar.fill->fillMethod = engine::FillMethod::Horizontal;
    bar.fill->fillOrigin = 0;
    bar.fill->fillAmount = 0;
    bar.fill->color = color;
    return bar;
}

// Starts empty in a box 760 wide and 1.6 times the font size high, 83.2 for size 52. Callers
// inside something narrower set their own box afterwards.
engine::Text& MakeText(engine::Scene& scene, const char* name, engine::Transform& parent, int size, engine::Vec2 at,
                       engine::Color color) {
    engine::Text& text = MakeLabel(scene, name, parent, "", size);
    text.GetRectTransform()->SetSizeDelta({760, static_cast<float>(size) * 1.6f});
    text.GetRectTransform()->SetAnchoredPosition(at);
    text.color = color;
    return text;
}

CoinPill MakeCoinPill(engine::Scene& scene, engine::Transform& panel, engine::Vec2 at) {
    engine::Image& pill = MakeSlicedPicture(scene, "CoinPill", panel, "button", {300, 84}, at, {0.29f, 0.20f, 0.14f, 0.8f});
    CoinPill made;
    // Half the pill's width to the left puts the coin's centre on the pill's edge, so 50 of its
    // 100 units stick out.
    made.coin = &MakePicture(scene, "CoinIcon", pill.GetTransform(), "coin", {100, 100}, {-150, 0});
    MarkOverlay(*made.coin);  // on the pill's end
    made.count = &MakeText(scene, "Coins", pill.GetTransform(), 52, {25, 2}, palette::kTextLight);
    // The count's box runs from -85 to 135, which clears the coin's right side at -100 and ends 15
    // before the pill does.
    made.count->GetRectTransform()->SetSizeDelta({220, 80});
    return made;
}

engine::Button& MakeButton(engine::Scene& scene, const char* name, engine::Transform& parent, engine::Vec2 size,
                           engine::Vec2 at, engine::Color color, const std::string& label) {
    engine::RectTransform& rect = MakeRect(scene, name, parent);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    auto& image = rect.GetObject().AddComponent<engine::Image>();
    image.sprite = art::GameSprites::Get("button");
    image.type = engine::Image::Type::Sliced;
    image.color = color;
    auto& button = rect.GetObject().AddComponent<engine::Button>();
    // With an empty label no text child is made, and the caller puts its own lines on the button.
    // Otherwise the child is named "Label", a name that callers look up, so renaming it here
    // breaks them.
    if (!label.empty()) {
        engine::Text& text = MakeText(scene, "Label", rect, 60, {0, 0}, palette::kTextLight);
        text.GetRectTransform()->SetSizeDelta({size.x - 40, size.y});
        Localized(OnOneLine(text, 30), label);
    }
    return button;
}

// Anchored to the card's corner rather than its centre, so the same offset works for every panel
// size. Its image keeps its touch setting, unlike one from MakePicture, because the button is
// pressed through it.
engine::Button& MakeCloseButton(engine::Scene& scene, engine::Transform& panel) {
    engine::RectTransform& close = MakeRect(scene, "Close", panel);
    close.SetAnchors({1, 1}, {1, 1});
    close.SetSizeDelta({110, 110});
    close.SetAnchoredPosition({-20, -20});
    close.GetObject().AddComponent<engine::Image>().sprite = art::GameSprites::Get("close");
    return close.GetObject().AddComponent<engine::Button>();
}

}  // namespace game::scene_parts

/*
 * Builds the home screen under one canvas. BuildHomeCanvas makes the canvas and its HomeUI, then
 * the helpers hang their parts on the canvas root and store in HomeUI the buttons, texts, pictures
 * and transforms it works with. No tap is handled here; the code only fills those pointers. HomeUI
 * therefore has to exist before the first helper that writes to it, and the backdrop is built
 * first so that it lies behind the rest. MakeHomeLabel also serves the chest cards, which
 * BuildHomeChestSlots adds between the title and the level text.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "game/art/game_sprites.h"
#include "game/art/palette.h"
#include "game/core/fix_head_layout.h"
#include "game/scene/home_parts.h"
#include "game/scene/popup_parts.h"
#include "game/scene/scene_parts.h"
#include "game/util/text_language.h"

namespace game::scene_parts {

namespace {

namespace palette = art::palette;

constexpr float kTopBarHeight = 170;
constexpr float kTopRowY = 80;  // up from the bar's lower edge, which stays below a notch

// Sky, with a few soft clouds behind everything.
void BuildBackdrop(engine::Scene& scene, engine::Transform& root) {
    engine::RectTransform& backdrop = MakeRect(scene, "Backdrop", root);
    backdrop.StretchToParent();
    auto& sky = backdrop.GetObject().AddComponent<engine::Image>();
    sky.color = palette::kBackground;
    sky.raycastTarget = false;
    MarkOverlay(sky);
    struct Cloud {
        engine::Vec2 at;
        float width;
        float alpha;
    };
    // Each cloud is half as high as it is wide: the first, 380 wide, is 190 high.
    for (const Cloud& cloud : {Cloud{{-360, 640}, 380, 0.75f}, Cloud{{380, 430}, 300, 0.6f},
                               Cloud{{-420, -250}, 320, 0.5f}, Cloud{{400, -700}, 420, 0.65f}}) {
        engine::Image& puff =
            MakePicture(scene, "Cloud", backdrop, "cloud", {cloud.width, cloud.width * 0.5f}, cloud.at);
        // White leaves the sprite's own colours alone, so only the opacity differs from cloud to
        // cloud.
        puff.color = {1, 1, 1, cloud.alpha};
        MarkOverlay(puff);
    }
}

// A rounded button standing for its icon, with a caption under it.
engine::Button& IconButton(engine::Scene& scene, const char* name, engine::Transform& parent, const char* sprite,
                           float size, engine::Vec2 at, const char* caption) {
    engine::Image& icon = MakePicture(scene, name, parent, sprite, {size, size}, at);
    // The button goes on the icon's own object, so the picture itself has to take the tap.
    icon.raycastTarget = true;
    // An empty caption builds no label, as for the settings button. The pointer is read here, so
    // it must not be null.
    if (*caption) {
        // The label's middle hangs 26 below the icon's lower edge: for a size of 170 that is -85 -
        // 26 = -111.
        engine::Text& text =
            MakeHomeLabel(scene, "Caption", icon.GetTransform(), 44, {0, -size * 0.5f - 26}, {260, 70}, "");
        Localized(OnOneLine(text, 28), caption);
    }
    return icon.GetObject().AddComponent<engine::Button>();
}

// Along the top, below any notch: the coins, the piggy bank, the settings.
void BuildTopBar(engine::Scene& scene, engine::Transform& root, HomeUI& home) {
    engine::RectTransform& bar = MakeRect(scene, "TopBar", root);
    // Anchors and pivot are both on the top edge, so the height reaches down from there.
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, kTopBarHeight});
    bar.SetAnchoredPosition({0, 0});
    bar.GetObject().AddComponent<FixHeadLayout>();

    engine::RectTransform& row = MakeRect(scene, "Row", bar);
    // Anchored to the bar's lower edge: when FixHeadLayout grows the bar for a notch, the row
    // keeps its distance from that edge and is not pushed under the notch.
    row.SetAnchors({0, 0}, {1, 0});
    row.SetSizeDelta({0, 130});
    row.SetAnchoredPosition({0, kTopRowY});

    engine::Image& pill =
        MakeSlicedPicture(scene, "Coins", row, "button", {300, 90}, {0, 0}, {0.10f, 0.25f, 0.50f, 0.45f});
    // With these anchors the position counts from the row's left edge, so the coins stay by that
    // edge whatever the screen's width.
    pill.GetRectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    pill.GetRectTransform()->SetAnchoredPosition({250, 0});
    // Half of the pill's width of 300 is 150, which centres the coin on the pill's left end.
    engine::Image& coin = MakePicture(scene, "CoinIcon", pill.GetTransform(), "coin", {120, 120}, {-150, 0});
    home.coinsMoveTarget = &coin.GetTransform();
    engine::Text& coins = MakeHomeLabel(scene, "CoinText", pill.GetTransform(), 60, {30, 2}, {220, 90}, "0");
    home.coinText = &coins;

    engine::Image& piggy = MakePicture(scene, "Piggy", row, "piggy_bank", {170, 145}, {0, 0});
    piggy.GetRectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    piggy.GetRectTransform()->SetAnchoredPosition({530, 0});
    home.piggyImage = &piggy;
    // HomeUI gets both pictures now and can swap the one on show without looking them up.
    home.PiggyCommonSprite = art::GameSprites::Get("piggy_bank");
    home.PiggyFullSprite = art::GameSprites::Get("piggy_bank_full");
    engine::Image& full =
        MakeSlicedPicture(scene, "PiggyFull", piggy.GetTransform(), "button", {130, 56}, {0, -62},
                          palette::kDangerButton);
    Localized(MakeHomeLabel(scene, "Label", full.GetTransform(), 34, {0, 2}, {130, 56}, ""), "Full");
    // The label is a child of the badge, so this one switch hides both.
    full.GetObject().SetActive(false);
    home.piggyFull = &full.GetObject();

    engine::Button& settings = IconButton(scene, "Settings", row, "settings", 130, {0, 0}, "");
    // The button shares its object with the icon MakePicture made, so its transform is a
    // RectTransform and the cast holds.
    auto* settingsRect = static_cast<engine::RectTransform*>(&settings.GetTransform());
    settingsRect->SetAnchors({1, 0.5f}, {1, 0.5f});
    settingsRect->SetAnchoredPosition({-100, 0});
    home.settingButton = &settings;
}

// The big play button; its face breathes inside the part that takes the tap.
void BuildPlayButton(engine::Scene& scene, engine::Transform& root, HomeUI& home) {
    engine::RectTransform& play = MakeRect(scene, "Play", root);
    play.SetSizeDelta({640, 220});
    play.SetAnchoredPosition({0, -510});
    // Only this child is handed over for the animation. The outer part keeps its 640 by 220 while
    // the face changes size.
    engine::RectTransform& face = MakeRect(scene, "Breath", play);
    face.StretchToParent();
    auto& look = face.GetObject().AddComponent<engine::Image>();
    look.sprite = art::GameSprites::Get("button");
    look.type = engine::Image::Type::Sliced;
    look.color = palette::kPrimaryButton;
    Localized(MakeHomeLabel(scene, "Label", face, 110, {0, 10}, {600, 200}, "", 4), "Play");
    auto& button = play.GetObject().AddComponent<engine::Button>();
    // The picture is on the child, not on the button's own object, so the button has to be told
    // which graphic is its own.
    button.targetGraphic = &look;
    home.playButton = &button;
    home.playButtonAnimTransform = &face;
}

// Shop and leaderboard in the corners at the bottom.
void BuildBottomRow(engine::Scene& scene, engine::Transform& root, HomeUI& home) {
    engine::RectTransform& row = MakeRect(scene, "BottomRow", root);
    row.SetAnchors({0, 0}, {1, 0});
    row.SetSizeDelta({0, 260});
    row.SetAnchoredPosition({0, 180});
    // Both buttons are placed 330 to either side of the row's middle, so a wider screen does not
    // move them apart.
    home.shopButton = &IconButton(scene, "Shop", row, "shop", 170, {-330, 20}, "Shop");
    home.leaderBoardButton = &IconButton(scene, "Leaderboard", row, "leaderboard", 170, {330, 20}, "Ranking");
}

}  // namespace

// The line is set as it stands. For words that get translated, callers pass an empty line and hand
// the returned text to Localized. The box replaces whatever size MakeText gave the label.
engine::Text& MakeHomeLabel(engine::Scene& scene, const char* name, engine::Transform& parent, int size,
                            engine::Vec2 at, engine::Vec2 box, const char* line, float outline) {
    engine::Text& text = MakeText(scene, name, parent, size, at, palette::kTextLight);
    text.GetRectTransform()->SetSizeDelta(box);
    text.fontStyle = engine::Text::FontStyle::Bold;
    text.text = line;
    auto& edge = text.GetObject().AddComponent<engine::Outline>();
    edge.effectColor = palette::kOutline;
    edge.effectDistance = {outline, -outline};
    return text;
}

// The home screen: the sky, the top bar, the title, both chests, the next
// level with the play button, and shop and leaderboard at the bottom. The
// buttons are wired by HomeUI when it starts.
HomeCanvas BuildHomeCanvas(engine::Scene& scene) {
    HomeCanvas home;
    home.canvas = &MakeCanvas(scene, "HomeCanvas", 1);
    engine::Transform& root = home.canvas->GetTransform();
    // Added before the helpers run, since they write their pointers straight into it.
    home.homeUI = &home.canvas->AddComponent<HomeUI>();
    HomeUI& ui = *home.homeUI;

    BuildBackdrop(scene, root);
    BuildTopBar(scene, root, ui);
    // Localized returns the text it was given, so the gold here replaces the light colour set by
    // MakeHomeLabel.
    Localized(MakeHomeLabel(scene, "Title", root, 150, {0, 570}, {1000, 220}, "", 6), "Pair Match").color =
        palette::kGold;
    // The middle of the screen is a stack with little room: the cards, 580 high around 60, reach
    // down to -230, the level text fills -265 to -395, and the play button starts at -400.
    BuildHomeChestSlots(scene, root, 60, ui);
    ui.levelText = &Localized(MakeHomeLabel(scene, "LevelText", root, 90, {0, -330}, {700, 130}, ""), "Level");
    BuildPlayButton(scene, root, ui);
    BuildBottomRow(scene, root, ui);

    // Where chest rewards start their flight: the middle of the screen.
    engine::RectTransform& born = MakeRect(scene, "CoinAnimBorn", root);
    born.SetSizeDelta({10, 10});
    ui.coinAnimBorn = &born;
    return home;
}

}  // namespace game::scene_parts

/*
 * Builds the templates of the settings popup and the rating prompt and stores both in the
 * PopUpManager. Each starts from MakePopupFrame, gets its popup component on the root, and then
 * has that component's button and image fields filled as the widgets are made. The fields can be
 * filled after the component is added only because templates stay inactive while they are built.
 * Rows and stars are placed by arithmetic on the constants below, so a change to one size has to
 * be checked against its neighbours.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/shadow.h"
#include "game/art/palette.h"
#include "game/scene/popup_parts.h"
#include "game/scene/scene_parts.h"
#include "game/ui/setting_popup.h"
#include "game/ui/take_score.h"
#include "game/util/text_language.h"

namespace game::scene_parts {

namespace {

namespace palette = art::palette;

constexpr engine::Vec2 kSettingsPanel{880, 1240};
// Row centres count down from here, measured from the card's centre: 290, 125, -40 and -205. Rows
// are 140 high, so a step of 165 leaves 25 between them, and the last ends at -275, above the
// contact button's top at -355.
constexpr float kRowsTop = 290;
constexpr float kRowStep = 165;
constexpr engine::Vec2 kSwitch{180, 99};
constexpr engine::Vec2 kRatingPanel{880, 860};
constexpr float kStarSize = 140;
constexpr float kStarStep = 160;

// The box runs from -220 to 140 across the row, between the icon, which ends at -255, and the
// switch, which begins at 190. Longer names shrink to 32 rather than wrap.
engine::Text& RowLabel(engine::Scene& scene, engine::Transform& panel, float y, const char* term) {
    engine::Text& label = Localized(MakeText(scene, "Label", panel, 56, {-40, y}, palette::kTextDark), term);
    label.GetRectTransform()->SetSizeDelta({360, 90});
    label.alignment = engine::TextAnchor::MiddleLeft;
    return OnOneLine(label, 32);
}

// Carries one row's widgets back to BuildSettings, which copies the pointers into the matching
// SettingPopup fields. It owns nothing.
struct Switch {
    engine::Button* button = nullptr;
    engine::Image* on = nullptr;
    engine::Image* off = nullptr;
};

// A row with its icon, its name, and a switch that shows one of its two looks.
Switch MakeSwitchRow(engine::Scene& scene, engine::Transform& panel, const char* name, const char* icon,
                     const char* term, float y) {
    engine::RectTransform& row = MakeRect(scene, name, panel);
    row.SetSizeDelta({kSettingsPanel.x - 100, 140});
    row.SetAnchoredPosition({0, y});
    MakePicture(scene, "Icon", row, icon, {110, 110}, {-310, 0});
    RowLabel(scene, row, 0, term);
    Switch made;
    engine::RectTransform& toggle = MakeRect(scene, "Switch", row);
    toggle.SetSizeDelta(kSwitch);
    toggle.SetAnchoredPosition({280, 0});
    made.button = &toggle.GetObject().AddComponent<engine::Button>();
    made.on = &MakePicture(scene, "On", toggle, "toggle_on", kSwitch, {0, 0});
    made.off = &MakePicture(scene, "Off", toggle, "toggle_off", kSwitch, {0, 0});
    // The toggle's rectangle has no graphic of its own, so a press must land on one of these
    // pictures to reach the button above them. MakePicture turned touches off, and both need them
    // because either may be the one showing.
    made.on->raycastTarget = made.off->raycastTarget = true;
    made.button->targetGraphic = made.on;
    return made;
}

// Both directions share one sprite, turned half round for the way back. The picture is itself the
// button, hence touches go back on.
engine::Button& Arrow(engine::Scene& scene, engine::Transform& row, const char* name, float x, bool back) {
    engine::Image& arrow = MakePicture(scene, name, row, "arrow", {96, 96}, {x, 0});
    arrow.raycastTarget = true;
    if (back) arrow.GetTransform().SetLocalEulerAngles({0, 0, 180});
    return arrow.GetObject().AddComponent<engine::Button>();
}

// The language: its own name between the arrows that go round the list.
void AddLanguageRow(engine::Scene& scene, engine::Transform& panel, float y, SettingPopup& popup) {
    engine::RectTransform& row = MakeRect(scene, "Language", panel);
    row.SetSizeDelta({kSettingsPanel.x - 100, 140});
    row.SetAnchoredPosition({0, y});
    MakePicture(scene, "Icon", row, "language", {110, 110}, {-310, 0});
    popup.previousLanguageButton = &Arrow(scene, row, "Previous", -170, true);
    // The term "English" reads in every language its own name: 日本語, Deutsch …
    engine::Text& name = Localized(MakeText(scene, "Name", row, 56, {60, 0}, palette::kTextDark), "English");
    // Spans -100 to 220, between the arrows' inner edges at -122 and 242; a wider box would run
    // under them.
    name.GetRectTransform()->SetSizeDelta({320, 90});
    name.fontStyle = engine::Text::FontStyle::Bold;
    OnOneLine(name, 32);
    popup.nextLanguageButton = &Arrow(scene, row, "Next", 290, false);
}

engine::SceneObject& BuildSettings(engine::Scene& scene) {
    PopupFrame frame = MakePopupFrame(scene, "Settings", kSettingsPanel, "Settings");
    auto& popup = frame.root->AddComponent<SettingPopup>();
    engine::RectTransform& panel = *frame.panel;
    popup.closeButton = &MakeCloseButton(scene, panel);
    Switch sound = MakeSwitchRow(scene, panel, "Sound", "sound", "Sound", kRowsTop);
    popup.muteButton = sound.button, popup.soundOpenImage = sound.on, popup.soundCloseImage = sound.off;
    Switch music = MakeSwitchRow(scene, panel, "Music", "music", "Music", kRowsTop - kRowStep);
    popup.musicButton = music.button, popup.musicOpenImage = music.on, popup.musicCloseImage = music.off;
    Switch shake = MakeSwitchRow(scene, panel, "Vibration", "vibration", "Vibration", kRowsTop - 2 * kRowStep);
    popup.shakeButton = shake.button, popup.shakeOpenImage = shake.on, popup.shakeCloseImage = shake.off;
    AddLanguageRow(scene, panel, kRowsTop - 3 * kRowStep, popup);
    engine::Button& mail =
        MakeButton(scene, "EmailUs", panel, {600, 150}, {0, -430}, palette::kSecondaryButton, "Contact us");
    MakePicture(scene, "Mail", mail.GetTransform(), "mail", {100, 100}, {-230, 4});
    // MakeButton makes this child only for a non-empty label, and the result is used without a
    // check, so both the name "Label" and the button's text must stay.
    auto& label = static_cast<engine::RectTransform&>(*mail.GetTransform().Find("Label"));
    // The text now covers -150 to 250 of the button, and the envelope ends at -180.
    label.SetSizeDelta({400, 150});  // beside the envelope
    label.SetAnchoredPosition({50, 0});
    popup.emailUsButton = &mail;
    return *frame.root;
}

// One star: the empty picture is the button, the filled one shows over it once chosen.
void AddStar(engine::Scene& scene, engine::Transform& row, int i, TakeScore& prompt) {
    // Centres five stars on the row: i = 0 gives -320, 2 gives 0 and 4 gives 320. The 2 is the
    // middle index of five, so another count needs another offset.
    const float x = (static_cast<float>(i) - 2) * kStarStep;
    engine::Image& empty = MakePicture(scene, "Star", row, "star_empty", {kStarSize, kStarSize}, {x, 0});
    empty.raycastTarget = true;
    prompt.starButtons[static_cast<std::size_t>(i)] = &empty.GetObject().AddComponent<engine::Button>();
    // A child of the empty star, so it sits exactly on it. Its touches stay off, and a press on a
    // filled star still reaches the button underneath.
    engine::Image& filled = MakePicture(scene, "Filled", empty.GetTransform(), "star", {kStarSize, kStarSize}, {0, 0});
    filled.GetObject().SetActive(false);
    // The same index ties button and picture together, and it must stay below TakeScore::kStars,
    // as the loop in BuildRating ensures.
    prompt.starImages[static_cast<std::size_t>(i)] = &filled;
}

engine::SceneObject& BuildRating(engine::Scene& scene) {
    PopupFrame frame = MakePopupFrame(scene, "TakeScore", kRatingPanel, "Do you enjoy the game?");
    MakeDim(scene, *frame.root);
    // The question is longer than most titles, so it is held to one line, down to the same
    // smallest size the frame uses.
    OnOneLine(*frame.title, 40);
    auto& prompt = frame.root->AddComponent<TakeScore>();
    prompt.closeButton = &MakeCloseButton(scene, *frame.panel);
    engine::RectTransform& stars = MakeRect(scene, "Stars", *frame.panel);
    // Five steps of 160 make 800, which fits the 880 wide card with 40 to spare on each side.
    stars.SetSizeDelta({kStarStep * 5, kStarSize});
    stars.SetAnchoredPosition({0, 40});
    for (int i = 0; i < TakeScore::kStars; ++i) AddStar(scene, stars, i, prompt);
    prompt.submitButton =
        &MakeButton(scene, "Submit", *frame.panel, {480, 150}, {0, -240}, palette::kPrimaryButton, "Submit");
    prompt.submitButton->GetObject().AddComponent<engine::CanvasGroup>();
    return *frame.root;
}

}  // namespace

void BuildSettingsPopups(engine::Scene& scene, PopUpManager& popups) {
    popups.settings = &BuildSettings(scene);
    popups.takeScore = &BuildRating(scene);
}

}  // namespace game::scene_parts

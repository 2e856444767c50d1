/*
 * Builds four cards, for a level won, run out of time, lost or paused, and gives their root
 * objects to the popup manager. Each builder makes a frame, puts the popup component on its root
 * and fills that component's pointers with the texts, buttons and pictures it creates. The
 * time-out, fail and pause cards go through MakeHardPopup, which also attaches a second component
 * holding the changes for hard levels; the won card has none. The code only lays out and wires: it
 * adds no press handlers and opens no card.
 */
#include "engine/ui/shadow.h"
#include "game/art/game_sprites.h"
#include "game/art/palette.h"
#include "game/scene/popup_parts.h"
#include "game/scene/scene_parts.h"
#include "game/util/text_language.h"
#include "game/ui/base_change_hard.h"
#include "game/ui/level_fail.h"
#include "game/ui/level_pass.h"
#include "game/ui/level_time_out.h"

namespace game::scene_parts {

namespace {

namespace palette = art::palette;

// Positions on a card are measured from its middle, so half of kPanel.y, 550, is the top edge. The
// hard title and the star bubble are placed from that edge and follow a change of height; the
// other rows are fixed numbers and do not.
constexpr engine::Vec2 kPanel{900, 1100};
constexpr engine::Vec2 kWideButton{560, 170};

// Returns the text so that a caller can go on to resize, recolour or localize it. Lines meant for
// Localized come in empty here and are given to Localized instead; fixed strings such as "x3" come
// in as the line.
engine::Text& OutlinedText(engine::Scene& scene, const char* name, engine::Transform& parent, int size,
                           engine::Vec2 at, const std::string& line) {
    engine::Text& text = MakeText(scene, name, parent, size, at, palette::kTextLight);
    text.text = line;
    text.GetObject().AddComponent<engine::Outline>().effectColor = palette::kOutline;
    return text;
}

// The ribbon behind the title takes another shape on hard levels, and the
// inactive "HARD LEVEL" label waits above the card.
void AddHardLook(engine::Scene& scene, PopupFrame& frame, BaseChangeHard& restyle) {
    // Only the swap is recorded here, as a pair of the image and its hard-level sprite; the ribbon
    // keeps its normal sprite. Taking the base class BaseChangeHard lets one function serve the
    // three restyle types.
    restyle.needChangeList.push_back({frame.ribbon, art::GameSprites::Get("button_round")});
    engine::Text& hard =
        Localized(OutlinedText(scene, "HardTitle", *frame.panel, 72, {0, kPanel.y * 0.5f + 70}, ""), "HARD LEVEL");
    // Set after OutlinedText, which has already given the text the light colour.
    hard.color = palette::kDangerButton;
    hard.GetObject().SetActive(false);
    // The object is inactive from the line above, so this pointer is the handle for showing it
    // later.
    restyle.hardTitleGo = &hard.GetObject();
}

// Leaves the count without a number and returns it for the popup component to keep. The 220 wide
// box around x 100 starts at -10, just right of the star's edge at -25, and left alignment keeps
// the first digit there however long the number gets.
engine::Text& StarLine(engine::Scene& scene, engine::Transform& panel, float y) {
    MakePicture(scene, "Star", panel, "star", {170, 170}, {-110, y});
    engine::Text& count = MakeText(scene, "StarCount", panel, 90, {100, y}, palette::kTextDark);
    count.GetRectTransform()->SetSizeDelta({220, 150});
    count.alignment = engine::TextAnchor::MiddleLeft;
    return count;
}

// A card with its popup component and its hard-level look.
template <class Popup, class Restyle>
struct HardPopup {
    // The popup and restyle pointers refer to components on this frame's root object, so they are
    // good only as long as that object lives.
    PopupFrame frame;
    Popup* popup = nullptr;
    Restyle* restyle = nullptr;
};
// Restyle must derive from BaseChangeHard, because AddHardLook takes it as one. The caller still
// has to hand the title to the restyle component, since that field is timeIsUpText in one type and
// text in the other two.
template <class Popup, class Restyle>
HardPopup<Popup, Restyle> MakeHardPopup(engine::Scene& scene, const char* name, const char* title) {
    HardPopup<Popup, Restyle> made;
    made.frame = MakePopupFrame(scene, name, kPanel, title);
    // The type of made depends on the template parameters, so the word template is needed for the
    // angle bracket to be read as the start of an argument list.
    made.popup = &made.frame.root->template AddComponent<Popup>();
    made.restyle = &made.frame.root->template AddComponent<Restyle>();
    AddHardLook(scene, made.frame, *made.restyle);
    return made;
}

// The two ways out of a lost or paused level, one under the other.
template <class Popup>
void AddRestartAndHome(engine::Scene& scene, engine::Transform& panel, Popup& popup, float y, engine::Color restart) {
    // Works for a Popup type that has restartButton and homeButton. Home goes 210 lower, which
    // leaves 40 between buttons 170 high: a y of -110 puts them at -110 and -320.
    popup.restartButton = &MakeButton(scene, "Restart", panel, kWideButton, {0, y}, restart, "Restart");
    popup.homeButton = &MakeButton(scene, "Home", panel, kWideButton, {0, y - 210}, palette::kSecondaryButton, "Home");
}

engine::SceneObject& BuildLevelPass(engine::Scene& scene) {
    PopupFrame frame = MakePopupFrame(scene, "LevelSuccess", kPanel, "Excellent!");
    auto& pass = frame.root->AddComponent<LevelPass>();
    engine::RectTransform& panel = *frame.panel;
    pass.starCountText = &StarLine(scene, panel, 180);

    // Only the pill's count is kept; its coin picture needs no pointer on this card.
    pass.coinsText = MakeCoinPill(scene, panel, {0, 35}).count;

    // What the card shows only in other forms of the popup: hidden on opening.
    engine::RectTransform& extra = MakeRect(scene, "Extra", panel);
    // The component gets Target alone; Extra can be reached from it as its parent.
    pass.targetTransform = &MakeRect(scene, "Target", extra);

    // The caption is empty because the star and the multiplier text fill the button. Both are its
    // children, so they move and hide with it.
    engine::Button& watch = MakeButton(scene, "Watch", panel, kWideButton, {0, -120}, palette::kPrimaryButton, "");
    MakePicture(scene, "Star", watch.GetTransform(), "star", {100, 100}, {-150, 0});
    pass.adMultCount = &OutlinedText(scene, "Mult", watch.GetTransform(), 70, {40, 0}, "x3");
    pass.adMultCount->GetRectTransform()->SetSizeDelta({260, 120});
    pass.watchADButton = &watch;
    pass.claimButton = &MakeButton(scene, "Claim", panel, {420, 140}, {0, -330}, palette::kSecondaryButton, "Claim");
    return *frame.root;
}

engine::SceneObject& BuildLevelTimeOut(engine::Scene& scene) {
    auto made = MakeHardPopup<LevelTimeOut, ChangeHard_LevelTimeOut>(scene, "LevelTimeOut", "Time is up!");
    PopupFrame& frame = made.frame;
    LevelTimeOut& popup = *made.popup;
    ChangeHard_LevelTimeOut& restyle = *made.restyle;
    engine::RectTransform& panel = *frame.panel;
    // The restyle component shares the frame's own title text, so a change through this pointer
    // changes the card's heading.
    restyle.timeIsUpText = frame.title;

    MakePicture(scene, "Clock", panel, "clock", {230, 230}, {0, 210});
    restyle.downText = &Localized(OutlinedText(scene, "Down", panel, 64, {0, 40}, ""), "+60 seconds");
    restyle.downText->color = palette::kAccent;

    // Both continue buttons stand at {0, -150} and neither is switched off here, so this builder
    // does not choose between them. The component is given their objects rather than the Buttons,
    // because SetActive is a call on the object.
    engine::Button& ad = MakeButton(scene, "AdContinue", panel, kWideButton, {0, -150}, palette::kPrimaryButton,
                                    "Continue");
    popup.adButton = &ad.GetObject();
    engine::Button& coins = MakeButton(scene, "CoinsContinue", panel, kWideButton, {0, -150},
                                       palette::kPrimaryButton, "");
    MakePicture(scene, "Coin", coins.GetTransform(), "coin", {100, 100}, {-90, 0});
    // The label is made from the price constant of LevelTimeOut, so changing the constant changes
    // the text too.
    OutlinedText(scene, "Price", coins.GetTransform(), 70, {50, 0}, std::to_string(LevelTimeOut::kContinuePrice))
        .GetRectTransform()
        ->SetSizeDelta({200, 120});
    popup.coinsButton = &coins.GetObject();

    engine::Button& bottom = MakeButton(scene, "AdBottom", panel, {460, 130}, {0, -360}, palette::kSecondaryButton,
                                        "");
    MakePicture(scene, "Coin", bottom.GetTransform(), "coin", {80, 80}, {-130, 0});
    OutlinedText(scene, "Reward", bottom.GetTransform(), 56, {10, 0}, "+10").GetRectTransform()->SetSizeDelta(
        {160, 100});
    popup.adTimesText = &OutlinedText(scene, "Times", bottom.GetTransform(), 44, {170, 40}, "10");
    popup.adTimesText->GetRectTransform()->SetSizeDelta({100, 70});
    // Switched off after its children are made; the coin, reward and times texts are hidden along
    // with it.
    bottom.GetObject().SetActive(false);
    popup.adBottom = &bottom.GetObject();

    engine::Button& close = MakeCloseButton(scene, panel);
    // The component keeps the picture, not the Button, so MakeCloseButton must have an Image on
    // the same object as the Button.
    popup.closeBtnImg = close.GetObject().GetComponent<engine::Image>();

    // The bubble by the close button: the stars the player would give up.
    engine::Image& cloud = MakeSlicedPicture(scene, "Cloud", panel, "panel", {300, 130}, {260, kPanel.y * 0.5f + 60});
    MakePicture(scene, "Star", cloud.GetTransform(), "star", {90, 90}, {-70, 0});
    popup.cloudText = &MakeText(scene, "Count", cloud.GetTransform(), 60, {50, 0}, palette::kTextDark);
    popup.cloudText->GetRectTransform()->SetSizeDelta({140, 100});
    // The bubble starts hidden, 60 above the card's top edge, with its count still empty; the
    // component holds both the object and the text.
    cloud.GetObject().SetActive(false);
    popup.cloudGo = &cloud.GetObject();
    return *frame.root;
}

engine::SceneObject& BuildLevelFail(engine::Scene& scene) {
    auto made = MakeHardPopup<LevelFail, ChangeHard_LevelFailed>(scene, "LevelFailed", "Level Failed");
    made.restyle->text = made.frame.title;
    made.popup->starText = &StarLine(scene, *made.frame.panel, 160);
    // Restart has the primary colour here because it is the main way on from a lost level. On the
    // pause card that colour belongs to Continue, and Restart takes the secondary one.
    AddRestartAndHome(scene, *made.frame.panel, *made.popup, -110, palette::kPrimaryButton);
    return *made.frame.root;
}

engine::SceneObject& BuildLevelPause(engine::Scene& scene) {
    auto made = MakeHardPopup<LevelPause, ChangeHard_LevelPause>(scene, "GamePause", "Pause");
    made.restyle->text = made.frame.title;
    // Continue fills the closeButton field, as going on with the level means closing this card. At
    // 150 it keeps the 210 step of the buttons below it, at -60 and -270.
    made.popup->closeButton = &MakeButton(scene, "Continue", *made.frame.panel, kWideButton, {0, 150},
                                          palette::kPrimaryButton, "Continue");
    AddRestartAndHome(scene, *made.frame.panel, *made.popup, -60, palette::kSecondaryButton);
    return *made.frame.root;
}

}  // namespace

// The manager stores plain addresses of objects made in the scene, so these must live as long as
// it uses them. A second call would build four more cards and point the manager at the new ones.
void BuildLevelResultPopups(engine::Scene& scene, PopUpManager& popups) {
    popups.levelSuccess = &BuildLevelPass(scene);
    popups.levelTimeOut = &BuildLevelTimeOut(scene);
    popups.levelFailed = &BuildLevelFail(scene);
    popups.gamePause = &BuildLevelPause(scene);
}

}  // namespace game::scene_parts

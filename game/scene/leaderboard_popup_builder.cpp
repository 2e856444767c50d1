/*
 * Builds the leaderboard popup and fills in LeaderboardPopUp's pointers to its parts. The ranking,
 * pager, player's own rows and name field hang under one board object, while the status text and
 * retry button are its siblings on the panel. Fixed wordings go into popup.labels as pairs of a
 * text and its English words. The rows are left without content, and the finished root is stored
 * in PopUpManager at the end.
 */
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/art/game_sprites.h"
#include "game/art/palette.h"
#include "game/scene/popup_parts.h"
#include "game/scene/scene_parts.h"
#include "game/ui/leaderboard_pop_up.h"

namespace game::scene_parts {

namespace {

namespace palette = art::palette;

// Tall enough for ten rows, the player's five and the name, short enough for
// the 1440 units a 4:3 tablet's canvas is high with the close button's
// overhang above it.
constexpr engine::Vec2 kPanel{980, 1360};
constexpr engine::Vec2 kRow{880, 50};
// Rows are 50 high, so a step of 54 leaves a gap of 4.
constexpr float kRowStep = 54;
// Heights count from the panel's middle and fit tightly: the tenth row is at 410 - 9 * 54 = -76
// and ends at -101, and the pager begins at -104. Moving one block means checking its neighbours.
constexpr float kTopFirstY = 410;  // the headings under the title's ribbon
constexpr float kPagerY = -136;
constexpr float kPagerHeight = 64;
constexpr float kYourRankY = -198;
// The fifth row here is at -254 - 4 * 54 = -470 and ends at -495, just above the name field's top
// at -508.
constexpr float kAroundFirstY = -254;
constexpr float kNameY = -550;
constexpr float kNameMessageY = -626;
constexpr const char* kNameFont = "JapaneseGothic";  // names may be in any of the game's scripts

engine::Text& Label(engine::Scene& scene, const char* name, engine::Transform& parent, int size, engine::Vec2 at,
                    engine::Vec2 box, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    engine::Text& text = MakeText(scene, name, parent, size, at, palette::kTextDark);
    text.GetRectTransform()->SetSizeDelta(box);
    text.alignment = alignment;
    // Labels stay out of the way of taps, so one lying over a button or the name field does not
    // block it.
    text.raycastTarget = false;
    return text;
}

// The background is the parent of the three texts, so switching off the root hides the whole row.
// The columns do not touch: rank ends at -320, name runs from -300 to 240, and level starts at
// 295.
LeaderboardPopUp::Row MakeRow(engine::Scene& scene, engine::Transform& parent, const std::string& name, float y) {
    LeaderboardPopUp::Row row;
    engine::Image& back = MakeSlicedPicture(scene, name.c_str(), parent, "button", kRow, {0, y});
    row.root = &back.GetObject();
    row.back = &back;
    engine::Transform& box = back.GetTransform();
    row.rank = &Label(scene, "Rank", box, 36, {-375, 0}, {110, kRow.y}, engine::TextAnchor::MiddleRight);
    row.name = &Label(scene, "Name", box, 36, {-30, 0}, {540, kRow.y}, engine::TextAnchor::MiddleLeft);
    row.name->font = kNameFont;
    // A long name runs on along its line; a second line would not fit in a row 50 high.
    row.name->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    row.score = &Label(scene, "Level", box, 36, {360, 0}, {130, kRow.y}, engine::TextAnchor::MiddleRight);
    return row;
}

// The picture takes the tap and carries the InputField, while the child text shows what is typed.
// The box spans -200 to 240, between the label ending at -220 and the save button starting at 250.
engine::InputField& MakeNameField(engine::Scene& scene, engine::Transform& parent) {
    engine::Image& box = MakeSlicedPicture(scene, "NameField", parent, "button", {440, 84}, {20, kNameY},
                                           engine::Color::White());
    box.raycastTarget = true;
    auto& field = box.GetObject().AddComponent<engine::InputField>();
    engine::Text& text = Label(scene, "Text", box.GetTransform(), 40, {0, 0}, {400, 84}, engine::TextAnchor::MiddleLeft);
    text.font = kNameFont;
    text.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    field.textComponent = &text;
    field.characterLimit = 20;
    return field;
}

}  // namespace

void BuildLeaderboardPopup(engine::Scene& scene, PopUpManager& popups) {
    PopupFrame frame = MakePopupFrame(scene, "Leaderboard", kPanel, "Leaderboard");
    auto& popup = frame.root->AddComponent<LeaderboardPopUp>();
    engine::RectTransform& panel = *frame.panel;
    popup.labels.push_back({frame.title, "Leaderboard"});
    popup.closeButton = &MakeCloseButton(scene, panel);
    popup.rowColor = {palette::kPanelEdge.r, palette::kPanelEdge.g, palette::kPanelEdge.b, 0.35f};
    popup.ownRowColor = palette::kGold;

    // These share the middle of the panel with the board. As siblings of it, they can show while
    // it is hidden.
    popup.statusText = &Label(scene, "Status", panel, 48, {0, 120}, {820, 300});
    popup.retryButton = &MakeButton(scene, "Retry", panel, {420, 150}, {0, -120}, palette::kPrimaryButton, "Retry");
    // The button's caption is a child text made by MakeButton, so it has to be searched for.
    popup.labels.push_back({popup.retryButton->GetObject().GetComponentInChildren<engine::Text>(), "Retry"});

    engine::RectTransform& board = MakeRect(scene, "Board", panel);
    // The same size as the panel and centred on it, so positions on the board and on the panel
    // agree.
    board.SetSizeDelta(kPanel);
    popup.board = &board.GetObject();
    popup.labels.push_back({&Label(scene, "TopHeading", board, 40, {-80, kTopFirstY + 50}, {560, 44}), "Top 50"});
    popup.labels.push_back({&Label(scene, "LevelHeading", board, 34, {360, kTopFirstY + 50}, {200, 44},
                                   engine::TextAnchor::MiddleRight),
                            "Level"});
    // The row count comes from LeaderboardPopUp, but the layout above has room for ten; a larger
    // page would run into the pager.
    for (int i = 0; i < LeaderboardPopUp::kRowsPerPage; ++i)
        popup.topRows.push_back(MakeRow(scene, board, "Top" + std::to_string(i), kTopFirstY - kRowStep * i));
    popup.prevButton = &MakeButton(scene, "Previous", board, {130, kPagerHeight}, {-230, kPagerY}, palette::kSecondaryButton, "<");
    popup.pageText = &Label(scene, "Page", board, 40, {0, kPagerY}, {200, kPagerHeight});
    popup.nextButton = &MakeButton(scene, "Next", board, {130, kPagerHeight}, {230, kPagerY}, palette::kSecondaryButton, ">");

    popup.labels.push_back({&Label(scene, "YourRank", board, 40, {0, kYourRankY}, {820, 50}), "Your rank"});
    for (int i = 0; i < 5; ++i)
        popup.aroundRows.push_back(MakeRow(scene, board, "Around" + std::to_string(i), kAroundFirstY - kRowStep * i));
    // Centred on the third of the five rows, at -254 - 108 = -362, so it takes their place when
    // the player has no rank.
    popup.notOnBoardText = &Label(scene, "NotOnBoard", board, 40, {0, kAroundFirstY - kRowStep * 2}, {820, 120});
    popup.labels.push_back({popup.notOnBoardText.Get(), "Win a level to join the board"});

    popup.labels.push_back(
        {&Label(scene, "NameLabel", board, 38, {-345, kNameY}, {250, 84}, engine::TextAnchor::MiddleLeft), "Your name"});
    popup.nameField = &MakeNameField(scene, board);
    popup.saveButton = &MakeButton(scene, "Save", board, {200, 84}, {350, kNameY}, palette::kPrimaryButton, "Save");
    popup.labels.push_back({popup.saveButton->GetObject().GetComponentInChildren<engine::Text>(), "Save"});
    popup.nameMessage = &Label(scene, "NameMessage", board, 34, {0, kNameMessageY}, {880, 60});
    // Hidden at first, so no empty message line is active when the popup opens.
    popup.nameMessage->GetObject().SetActive(false);
    popups.leaderboard = frame.root;
}

}  // namespace game::scene_parts

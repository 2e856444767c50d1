#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/pop_up_manager.h"

namespace game::scene_parts {

// Pieces every popup template is made of, in the game's one look: a
// full-screen root that takes every touch (the cover dims behind it), a
// cream card whose title sits on a coloured ribbon across its top, rounded
// buttons, dark text.
struct PopupFrame {
    engine::SceneObject* root = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::Image* ribbon = nullptr;
    engine::Text* title = nullptr;  // white on the ribbon, shrunk to fit it
};
PopupFrame MakePopupFrame(engine::Scene& scene, const std::string& name, engine::Vec2 panelSize,
                          const std::string& title);
// The dim behind a popup that opens without the cover: its first child,
// over the whole screen.
engine::Image& MakeDim(engine::Scene& scene, engine::SceneObject& root);
engine::Image& MakePicture(engine::Scene& scene, const char* name, engine::Transform& parent, const char* sprite,
                           engine::Vec2 size, engine::Vec2 at);
// A 9-sliced picture filling its box in one colour: cards, pills, ribbons and tags.
engine::Image& MakeSlicedPicture(engine::Scene& scene, const char* name, engine::Transform& parent, const char* sprite,
                                 engine::Vec2 size, engine::Vec2 at, engine::Color color = engine::Color::White());
engine::Text& MakeText(engine::Scene& scene, const char* name, engine::Transform& parent, int size, engine::Vec2 at,
                       engine::Color color);
// A rounded track with its fill growing from the left (at 0), both on the
// "progress_bar" sprite; the fill is centred in the track.
struct ProgressBar {
    engine::Image* back = nullptr;
    engine::Image* fill = nullptr;
};
ProgressBar MakeProgressBar(engine::Scene& scene, const char* name, engine::Transform& parent, engine::Vec2 size,
                            engine::Vec2 fillSize, engine::Vec2 at, engine::Color color);
// The player's coins on a dark pill inside a card, the coin at its left end
// (where flying coins land); the text is the count.
struct CoinPill {
    engine::Image* coin = nullptr;
    engine::Text* count = nullptr;
};
CoinPill MakeCoinPill(engine::Scene& scene, engine::Transform& panel, engine::Vec2 at);
// A rounded button with a centred label.
engine::Button& MakeButton(engine::Scene& scene, const char* name, engine::Transform& parent, engine::Vec2 size,
                           engine::Vec2 at, engine::Color color, const std::string& label);
// The round close button in the card's top right corner.
engine::Button& MakeCloseButton(engine::Scene& scene, engine::Transform& panel);

// The templates of the popups that end or interrupt a level.
void BuildLevelResultPopups(engine::Scene& scene, PopUpManager& popups);
// The two chest popups: the home screen's and the one the next-level screen opens.
void BuildChestPopups(engine::Scene& scene, PopUpManager& popups);
// The new-models popup with its pedestals, and the level-cleared popup.
void BuildMedalPopups(engine::Scene& scene, PopUpManager& popups);
// The model-unlock progress popup, both next-level screens and the coin-level tip.
void BuildNextLevelPopups(engine::Scene& scene, PopUpManager& popups);
// The shop with its free coins.
engine::SceneObject& BuildShopPopup(engine::Scene& scene);
// The settings popup and the rating prompt.
void BuildSettingsPopups(engine::Scene& scene, PopUpManager& popups);
// The piggy bank filling up.
engine::SceneObject& BuildPiggyPopup(engine::Scene& scene);
// The game services' leaderboard screen.
void BuildLeaderboardPopup(engine::Scene& scene, PopUpManager& popups);
// The dimming cover and the toast template.
void BuildCoverAndToast(engine::Scene& scene, engine::Transform& canvas, PopUpManager& popups);

}  // namespace game::scene_parts

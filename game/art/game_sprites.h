#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace game::art {

// The game's sprites, painted by our code into one sheet the first time any
// is asked for (call Build at start-up to pay for it there), or read from
// the sheet cache a start before left in the data folder. At 100 pixels
// per unit a sprite's pixels are canvas units of the 1080 wide reference.
// Names: button, button_round, panel (9-sliced: button, panel), close, check,
// hand, circle, coin, star, chest_closed, chest_open, chest_purple_closed,
// chest_purple_open, piggy_bank, piggy_bank_full, booster_tip,
// booster_freeze, booster_recall, clock, pause, lock, plus_badge, settings,
// shop, leaderboard, rays, cloud, progress_bar, loading_light, spinner, sound,
// music, vibration, mail, language, video, arrow, toggle_on, toggle_off,
// star_empty, gift; for particles spark, confetti, flake.
class GameSprites {
public:
    static void Build();
    // An unknown name logs one error naming it and gives the magenta checker.
    static std::shared_ptr<engine::Sprite> Get(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    static std::shared_ptr<engine::Texture> Sheet();
    // What an unknown name gets: impossible to miss on screen.
    static std::shared_ptr<engine::Sprite> Placeholder();
};

}  // namespace game::art

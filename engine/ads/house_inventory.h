#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/ad_network.h"
#include "engine/ads/ad_types.h"
#include "engine/math/color.h"
#include "engine/ui/sprite.h"

namespace engine {

// One house ad: what it says, how it looks, what it promotes.
struct HouseAd {
    std::string id;
    std::string network;  // the inventory's unless the ad names its own
    std::array<bool, 4> formats{};  // by AdFormat
    std::string title;
    std::string text;
    std::string button;  // the call to action; empty: the network's own word
    Color background{0.17f, 0.37f, 0.72f, 1};
    Color accent{1.0f, 0.76f, 0.18f, 1};
    Color textColor = Color::White();
    std::string imagePath;   // a picture the inventory's server serves ("/ads/images/x.png" or a full URL)
    std::string spriteName;  // or one of the app's own pictures
    std::string promotes;    // what a click opens in the app
    std::shared_ptr<Sprite> picture;  // once resolved; may stay empty (a text-only ad)

    bool Serves(AdFormat format) const { return formats[static_cast<std::size_t>(format)]; }
};

// The ads and the operator's knobs.
struct HouseInventory {
    std::string network = "house";
    double fillRate = 1;             // share of loads that fill, 0 to 1
    double loadLatencySeconds = 0.5;  // from a load request to its answer
    int loadFailureCode = kAdErrorNoFill;  // what a load that does not fill reports
    int displayFailureCode = 0;      // not 0: every show fails with it
    std::vector<HouseAd> ads;
};

// Larger bodies are refused before parsing.
inline constexpr std::size_t kMaxHouseInventoryBytes = 64 * 1024;
inline constexpr std::size_t kMaxHouseAds = 32;

// The inventory in its JSON text; nothing, with the reason in error, for a
// text that is not one (not JSON, a member of the wrong type or out of
// range, too large, no ads). Pictures are not resolved here.
std::optional<HouseInventory> ParseHouseInventory(std::string_view text, std::string& error);

}  // namespace engine

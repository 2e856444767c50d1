#pragma once

#include <string_view>

namespace server {

// Whether the game sends an event of this name: the catalogue's names, and
// the ad units' events (names beginning "rewarded_ad_", "inter_ad_",
// "banner_ad_" or "mrec_ad_").
bool IsKnownEvent(std::string_view name);

}  // namespace server

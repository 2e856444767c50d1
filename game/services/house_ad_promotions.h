#pragma once

#include <string>

namespace game {

// What a click on one of the game's own ads opens: "shop_free_coins" the
// shop; "chests" a chest that is ready, when the home screen shows one.
// False when nothing fits now (the ad network then records the click).
bool OpenHouseAdPromotion(const std::string& promotion);

}  // namespace game

/*
 * Describes the banner's unit, built anew on each call; "banner" prefixes its events.
 */
#include "game/services/banner_ad.h"

#include "game/util/game_config_key.h"

namespace game {

AdViewUnit BannerAd::Unit() {
    return {engine::AdFormat::Banner, engine::AdViewPosition::BottomCenter, GameConfigKey::kBannerAdUnitId(), "banner"};
}

}  // namespace game

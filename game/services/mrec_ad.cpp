/*
 * Describes the medium rectangle unit: its format, centred position, unit id and the tag "mrec".
 */
#include "game/services/mrec_ad.h"

#include "game/util/game_config_key.h"

namespace game {

AdViewUnit MrecAd::Unit() {
    return {engine::AdFormat::MediumRectangle, engine::AdViewPosition::Centered,
            std::string(GameConfigKey::kMrecAdUnitId), "mrec"};
}

}  // namespace game

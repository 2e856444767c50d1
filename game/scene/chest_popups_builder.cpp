#include "game/scene/popup_parts.h"

namespace game::scene_parts {

void BuildChestPopups(engine::Scene& /*scene*/, PopUpManager& /*popups*/) {}

}  // namespace game::scene_parts

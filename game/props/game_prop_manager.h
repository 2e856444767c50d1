#pragma once

#include "engine/scene/component.h"

namespace game {

// The effects of cleared prop pairs. No board carries props yet, so it has
// nothing to play.
class GamePropManager : public engine::Component {};

}  // namespace game

#pragma once

#include "engine/scene/component.h"

namespace game {

// The level screen's keyboard shortcut: R restarts the level.
class LevelScreen : public engine::Component {
public:
    void OnUpdate() override;
};

}  // namespace game

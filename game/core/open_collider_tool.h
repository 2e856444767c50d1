#pragma once

#include "engine/scene/component.h"

namespace game {

// A trigger volume that turns trigger colliders leaving it solid.
class OpenColliderTool : public engine::Component {
public:
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game

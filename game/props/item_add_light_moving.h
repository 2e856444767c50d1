#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace game {

// The light sweep that makes a prop item stand out. The renderer reads only a
// material's colour and "gloss", so the sweep is a bright flash of both that
// passes over the item every couple of seconds. Every prop item sharing a
// light-sweep material writes the same values, taken from the game clock.
class ItemAddLightMoving : public engine::Component {
public:
    static constexpr float kPeriod = 2.0f;
    static constexpr float kFlash = 0.6f;
    static constexpr float kBrighten = 0.45f;
    static constexpr float kGlossRise = 0.6f;

    std::shared_ptr<engine::Material> material;

    void OnUpdate() override;
    // Puts the light-sweep material on the item's first mesh renderer.
    void SetMaterial(std::shared_ptr<engine::Material> lightMaterial);

    // A light-sweep material made from an item base material.
    static std::shared_ptr<engine::Material> MakeMaterial(const engine::Material& base, std::string name);
    // The flash strength, 0 to 1, at a time on the game clock.
    static float Flash(double time);
};

}  // namespace game

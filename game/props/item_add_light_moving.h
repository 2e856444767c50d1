#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace game {

// The light sweep that makes a prop item stand out: a bright band that the
// renderer runs across the item's material, once every period, moving with
// the game clock. Every prop item sharing a light-sweep material writes the
// same values.
class ItemAddLightMoving : public engine::Component {
public:
    static constexpr float kPeriod = 1.6f;          // seconds from one band to the next
    static constexpr float kBandStrength = 0.55f;
    static constexpr float kBandHalfWidth = 0.09f;  // metres
    static constexpr float kBandSpacing = 3.2f;     // metres between bands

    std::shared_ptr<engine::Material> material;

    void OnUpdate() override;
    // Puts the light-sweep material on the item's first mesh renderer.
    void SetMaterial(std::shared_ptr<engine::Material> lightMaterial);

    // A light-sweep material made from an item base material.
    static std::shared_ptr<engine::Material> MakeMaterial(const engine::Material& base, std::string name);
    // How far the band has gone through its period, 0 to 1, at a time on the game clock.
    static float Phase(double time);
};

}  // namespace game

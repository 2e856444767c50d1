/*
 * Copies a base material into one with a light band, puts it on an item's renderer and moves the
 * band by writing a new phase on every update.
 */
#include "game/props/item_add_light_moving.h"

#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time_state.h"

namespace game {

std::shared_ptr<engine::Material> ItemAddLightMoving::MakeMaterial(const engine::Material& base, std::string name) {
    auto light = std::make_shared<engine::Material>(base);
    light->name = std::move(name);
    light->SetFloat("sweep", kBandStrength);
    light->SetFloat("sweepWidth", kBandHalfWidth);
    light->SetFloat("sweepPeriod", kBandSpacing);
    return light;
}

float ItemAddLightMoving::Phase(double time) {
    // The remainder is taken in double, before narrowing, so a long-running clock does not make
    // the band jerky. At 4.0 s the remainder is 0.8 of 1.6, a phase of about 0.5.
    return static_cast<float>(std::fmod(time, static_cast<double>(kPeriod)) / kPeriod);
}

void ItemAddLightMoving::SetMaterial(std::shared_ptr<engine::Material> lightMaterial) {
    material = std::move(lightMaterial);
    if (auto* renderer = GetComponentInChildren<engine::MeshRenderer>(true)) renderer->SetSharedMaterial(material);
}

void ItemAddLightMoving::OnUpdate() {
    if (material) material->SetFloat("sweepPhase", Phase(engine::GameTime().Time()));
}

}  // namespace game

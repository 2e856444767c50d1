/*
 * Makes an item flash by rewriting its material's colour and gloss on each update. MakeMaterial
 * prepares a copy of a base material, SetMaterial puts it on the renderer, and OnUpdate drives it
 * with the strength that Flash computes from the game clock.
 */
#include "game/props/item_add_light_moving.h"

#include <cmath>
#include <numbers>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time_state.h"

namespace game {

namespace {
// The base material's own highlight, kept beside the animated one.
constexpr const char* kBaseGloss = "baseGloss";
}  // namespace

std::shared_ptr<engine::Material> ItemAddLightMoving::MakeMaterial(const engine::Material& base, std::string name) {
    auto light = std::make_shared<engine::Material>(base);
    light->name = std::move(name);
    // OnUpdate overwrites "gloss", so the original is stored under a second key. Adding the rise
    // to the current gloss instead would pile up frame after frame.
    light->SetFloat(kBaseGloss, base.GetFloat("gloss"));
    return light;
}

// Half a sine wave over the first 0.6 s of each 2 s period, then zero. At time 4.3 the phase is
// 0.3 and the strength peaks at 1; from 4.6 to 6 it is 0.
float ItemAddLightMoving::Flash(double time) {
    double phase = std::fmod(time, static_cast<double>(kPeriod));
    if (phase >= kFlash) return 0;
    return static_cast<float>(std::sin(std::numbers::pi * phase / kFlash));
}

void ItemAddLightMoving::SetMaterial(std::shared_ptr<engine::Material> lightMaterial) {
    material = std::move(lightMaterial);
    if (auto* renderer = GetComponentInChildren<engine::MeshRenderer>(true)) renderer->SetSharedMaterial(material);
}

void ItemAddLightMoving::OnUpdate() {
    if (!material) return;
    float flash = Flash(engine::GameTime().Time());
    float b = 1 + kBrighten * flash;
    material->color = {b, b, b, 1};
    material->SetFloat("gloss", material->GetFloat(kBaseGloss) + kGlossRise * flash);
}

}  // namespace game

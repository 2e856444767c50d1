/*
 * Translates between layer names and numbers by scanning one small table, and folds the numbers
 * found into bit masks. A layer without an entry can still be used by its number.
 */
#include "engine/physics/layer_mask.h"

#include <array>
#include <utility>

namespace engine {

namespace {
constexpr std::array<std::pair<int, std::string_view>, 5> kNamedLayers{{
    {PhysicsLayer::kDefault, "Default"},
    {PhysicsLayer::kIgnoreRaycast, "Ignore Raycast"},
    {PhysicsLayer::kPlane, "Plane"},
    {PhysicsLayer::kChess, "Chess"},
    {PhysicsLayer::kTray, "Tray"},
}};
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const auto& [layer, layerName] : kNamedLayers)
        if (layerName == name) return layer;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    for (const auto& [number, layerName] : kNamedLayers)
        if (number == layer) return layerName;
    return {};
}

// "Plane" and "Chess" give bits 8 and 9, so 256 + 512 = 768. An empty list gives 0.
std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

// The physics layers the game uses, by number.
namespace PhysicsLayer {
inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kPlane = 8;
inline constexpr int kChess = 9;
inline constexpr int kTray = 10;
inline constexpr int kCount = 32;
}  // namespace PhysicsLayer

// Layer masks: bit n stands for layer n.
class LayerMask {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    // Every layer but "Ignore Raycast": what ray casts see unless asked otherwise.
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << PhysicsLayer::kIgnoreRaycast);

    // The layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty for unnamed ones.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/ray.h"
#include "engine/math/vec.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

// Queries and settings of the current physics world. Queries see triggers,
// and see bodies where the last physics step (or SyncTransforms) left them.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The closest hit along the ray.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             std::uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    // Every collider the ray hits, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              std::uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    // Every collider touching or inside the sphere, in the order they joined the world.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                                std::uint32_t layerMask = LayerMask::kAllLayers);
    // Moves every body to where its transform now is, without stepping.
    static void SyncTransforms();

    // Whether objects on layers a and b collide (they all do until told otherwise).
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace engine

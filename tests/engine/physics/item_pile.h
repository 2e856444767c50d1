#pragma once

// Scenes shared by the physics tests and benchmarks: a walled floor strip and
// item-like convex bodies dropped onto it the way the board builder drops
// them (two layers over a 2.7 × 4 strip, heights 0.5–2.0, random turns).

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace engine::physics_test {

// Small seeded generator, so every run drops the same pile.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    std::uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    // Uniformly random rotation.
    Quat Rotation() {
        float u = Range(0, 1), v = Range(0, 2 * std::numbers::pi_v<float>), w = Range(0, 2 * std::numbers::pi_v<float>);
        float a = std::sqrt(1 - u), b = std::sqrt(u);
        return {a * std::sin(v), a * std::cos(v), b * std::sin(w), b * std::cos(w)};
    }

private:
    std::uint32_t state_;
};

inline std::shared_ptr<Mesh> PointMesh(std::string name, std::vector<Vec3> points) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    mesh->positions = std::move(points);
    mesh->RecalculateBounds();
    return mesh;
}

// An ellipsoid of n points on a spiral.
inline std::shared_ptr<Mesh> Ellipsoid(int n, Vec3 radii) {
    std::vector<Vec3> points;
    const float golden = std::numbers::pi_v<float> * (3 - std::sqrt(5.0f));
    for (int i = 0; i < n; ++i) {
        float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        float r = std::sqrt(1 - y * y);
        float a = golden * static_cast<float>(i);
        points.push_back({r * std::cos(a) * radii.x, y * radii.y, r * std::sin(a) * radii.z});
    }
    return PointMesh("ellipsoid", std::move(points));
}

// A box with each corner cut off: 24 points.
inline std::shared_ptr<Mesh> BevelledBox(Vec3 size, float bevel) {
    std::vector<Vec3> points;
    Vec3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        Vec3 s{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
        Vec3 corner = Vec3::Scale(h, s);
        points.push_back(corner - Vec3{s.x * bevel, 0, 0});
        points.push_back(corner - Vec3{0, s.y * bevel, 0});
        points.push_back(corner - Vec3{0, 0, s.z * bevel});
    }
    return PointMesh("bevelled box", std::move(points));
}

// Two rings of `sides` points around the Y axis.
inline std::shared_ptr<Mesh> Cylinder(int sides, float radius, float height) {
    std::vector<Vec3> points;
    for (int i = 0; i < sides; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        for (float y : {-height / 2, height / 2}) points.push_back({radius * std::cos(a), y, radius * std::sin(a)});
    }
    return PointMesh("cylinder", std::move(points));
}

// Item-like hulls of 16–24 points, 0.25–0.5 across (0.3–0.6 at the board scale).
inline std::vector<std::shared_ptr<const Mesh>> ItemMeshes(std::uint32_t seed, int kinds = 12) {
    Lcg random(seed);
    std::vector<std::shared_ptr<const Mesh>> meshes;
    for (int k = 0; k < kinds; ++k) {
        float size = random.Range(0.25f, 0.5f);
        switch (k % 3) {
            case 0:
                meshes.push_back(Ellipsoid(16 + static_cast<int>(random.Next() % 9),
                                           {size / 2, size * random.Range(0.2f, 0.4f), size * random.Range(0.35f, 0.5f)}));
                break;
            case 1:
                meshes.push_back(BevelledBox({size, size * random.Range(0.3f, 0.8f), size * random.Range(0.5f, 1)},
                                             size * 0.08f));
                break;
            default:
                meshes.push_back(Cylinder(8 + static_cast<int>(random.Next() % 5), size / 2, size * random.Range(0.2f, 0.6f)));
                break;
        }
    }
    return meshes;
}

inline constexpr float kBoardScale = 1.2f;
// Inner faces of the walls.
inline constexpr float kArenaHalfX = 1.75f;
inline constexpr float kArenaHalfZ = 2.45f;

inline SceneObject& StaticBox(Scene& scene, std::string name, Vec3 center, Vec3 size, int layer = 0) {
    SceneObject& object = scene.CreateObject(std::move(name));
    object.SetLayer(layer);
    object.GetTransform().SetPosition(center);
    object.AddComponent<BoxCollider>().SetSize(size);
    return object;
}

// A floor named "Plane" on its layer, top face at y = 0, walled all round.
inline SceneObject& BuildArena(Scene& scene) {
    SceneObject& floor = StaticBox(scene, "Plane", {0, -1.0f, 0}, {6, 2.0f, 7}, PhysicsLayer::kPlane);
    const float t = 0.2f, height = 3;
    StaticBox(scene, "Left", {-kArenaHalfX - t / 2, height / 2, 0}, {t, height, 2 * kArenaHalfZ});
    StaticBox(scene, "Right", {kArenaHalfX + t / 2, height / 2, 0}, {t, height, 2 * kArenaHalfZ});
    StaticBox(scene, "Bottom", {0, height / 2, -kArenaHalfZ - t / 2}, {2 * kArenaHalfX, height, t});
    StaticBox(scene, "Top", {0, height / 2, kArenaHalfZ + t / 2}, {2 * kArenaHalfX, height, t});
    return floor;
}

// An item model: a root whose child holds the mesh and its mesh collider.
inline SceneObject& ItemTemplate(Scene& scene, std::shared_ptr<const Mesh> mesh) {
    SceneObject& root = scene.CreateTemplate("Item");
    SceneObject& model = scene.CreateObject("Model", &root.GetTransform());
    model.AddComponent<MeshFilter>().mesh = std::move(mesh);
    model.AddComponent<MeshCollider>();
    return root;
}

// One board item, made as the board builder makes it; returns the object
// holding the body.
inline SceneObject& PlaceItem(Scene& scene, const SceneObject& itemTemplate, Vec3 position, Quat rotation) {
    SceneObject& root = scene.Instantiate(itemTemplate);
    SceneObject& item = root.GetTransform().Child(0)->GetObject();
    item.SetLayer(PhysicsLayer::kChess);
    item.GetComponent<MeshCollider>()->SetConvex(true);
    item.AddComponent<Rigidbody>().SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    item.GetTransform().SetLocalScale(Vec3::One() * kBoardScale);
    item.GetTransform().SetRotation(rotation);
    item.GetTransform().SetPosition(position);
    return item;
}

inline std::vector<SceneObject*> ItemTemplates(Scene& scene, std::uint32_t seed) {
    std::vector<SceneObject*> templates;
    for (auto& mesh : ItemMeshes(seed)) templates.push_back(&ItemTemplate(scene, mesh));
    return templates;
}

// Drops `count` items in two layers over the strip x ∈ [−1.35, 1.35], z ∈ [−2, 2].
inline std::vector<SceneObject*> DropItems(Scene& scene, const std::vector<SceneObject*>& templates, int count,
                                           std::uint32_t seed) {
    Lcg random(seed);
    std::vector<SceneObject*> items;
    const int n = count / 2;
    const float s = std::sqrt(3.0f * static_cast<float>(n) / 10.8f);
    const float w = 2.7f * s;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < n; ++i) {
            Vec3 position{std::fmod(static_cast<float>(i + j + 3), w) / s - 1.35f, random.Range(0.5f, 2.0f),
                          (static_cast<float>(3 * i + j) / w) / s - 2};
            const SceneObject& kind = *templates[random.Next() % templates.size()];
            items.push_back(&PlaceItem(scene, kind, position, random.Rotation()));
        }
    return items;
}

}  // namespace engine::physics_test

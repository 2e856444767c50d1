#include "game/content/play_area.h"

#include <memory>

#include "engine/render/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "game/content/item_materials.h"
#include "game/content/item_template.h"
#include "game/content/model_mesh.h"
#include "game/content/palette.h"
#include "game/content/primitives.h"

namespace game::content {

using engine::Color;
using engine::Vec3;

namespace {

using Size = PlayAreaSize;

constexpr Color kTileLight{0.93f, 0.91f, 0.98f};
constexpr Color kTileDark{0.88f, 0.86f, 0.96f};
constexpr Color kSlabSide{0.74f, 0.72f, 0.86f};
constexpr Color kRail{0.99f, 0.98f, 1.0f};
constexpr Color kRailShadow{0.80f, 0.78f, 0.92f};
constexpr float kTile = 0.6f;

// A slab whose top is a soft two-tone tiling: the tiles give the eye a
// sense of depth and scale when items pile up.
std::shared_ptr<const engine::Mesh> FloorMesh() {
    ModelMesh m;
    m.Add(Box({Size::kFloorWidth, 0.2f, Size::kFloorDepth}), kSlabSide, {{0, -0.101f, 0}});
    int nx = static_cast<int>(Size::kFloorWidth / kTile), nz = static_cast<int>(Size::kFloorDepth / kTile);
    Shape tile;
    tile.AddFlatQuad({0, 0, 0}, {0, 0, kTile}, {kTile, 0, kTile}, {kTile, 0, 0});
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j) {
            Vec3 at{-Size::kFloorWidth * 0.5f + kTile * static_cast<float>(i), 0, -Size::kFloorDepth * 0.5f + kTile * static_cast<float>(j)};
            m.Add(tile, (i + j) % 2 == 0 ? kTileLight : kTileDark, {at});
        }
    return m.Share("Plane");
}

struct WallPlan {
    const char* name;
    Vec3 position;
    Vec3 outward;      // unit ±X or ±Z: the side away from the board
    float length;      // of the collider, along the wall
    float railLength;  // of the visible rail: a little past the board's corners
};

// A box `across` thick on the wall's outer side and `length` along it.
Vec3 WallBox(const WallPlan& w, float length, float across, float height) {
    bool alongZ = w.outward.x != 0;
    return alongZ ? Vec3{across, height, length} : Vec3{length, height, across};
}

// A low rounded rail on the wall's inner edge, the part of the wall one sees.
std::shared_ptr<const engine::Mesh> RailMesh(const WallPlan& w) {
    ModelMesh m;
    m.Add(RoundedBox(WallBox(w, w.railLength, 0.2f, 0.16f), 0.07f, 3), kRail, {w.outward * 0.1f + Vec3{0, 0.08f, 0}});
    m.Add(RoundedBox(WallBox(w, w.railLength + 0.04f, 0.24f, 0.06f), 0.03f, 2), kRailShadow, {w.outward * 0.12f + Vec3{0, 0.03f, 0}});
    return m.Share(w.name);
}

// Walls are unrotated: the level start sets their tilt as world angles.
engine::SceneObject& MakeWall(engine::Scene& scene, engine::Transform& parent, const WallPlan& w,
                              const std::shared_ptr<engine::Material>& material) {
    engine::SceneObject& wall = MakeMeshObject(scene, parent, w.name, w.position, RailMesh(w), material);
    wall.SetLayer(engine::PhysicsLayer::kIgnoreRaycast);
    auto& box = wall.AddComponent<engine::BoxCollider>();
    box.SetCenter(w.outward * (Size::kWallThickness * 0.5f) + Vec3{0, Size::kWallHeight * 0.5f, 0});
    box.SetSize(WallBox(w, w.length, Size::kWallThickness, Size::kWallHeight));
    return wall;
}

}  // namespace

PlayAreaTemplate MakePlayArea(engine::Scene& scene) {
    PlayAreaTemplate out;
    auto material = MakeVertexColorMaterial("PlayAreaMaterial", 0.2f);
    out.root = &scene.CreateTemplate("PlayArea");
    engine::Transform& parent = out.root->GetTransform();

    // The floor fills the whole picture: the cheap shading for flat surfaces.
    auto floorMaterial = MakeVertexColorMaterial("PlayAreaFloor", 0.2f);
    floorMaterial->shading = engine::Material::Shading::Flat;
    out.floor = &MakeMeshObject(scene, parent, "Plane", {}, FloorMesh(), floorMaterial);
    out.floor->SetLayer(engine::PhysicsLayer::kPlane);
    out.floor->GetComponent<engine::MeshRenderer>()->castShadows = false;
    auto& box = out.floor->AddComponent<engine::BoxCollider>();
    box.SetCenter({0, -0.1f, 0});
    box.SetSize({Size::kFloorWidth, 0.2f, Size::kFloorDepth});

    const float across = Size::kFloorWidth, along = Size::kFloorDepth;
    const float railAcross = Size::kBoardHalfWidth * 2 + 0.6f, railAlong = Size::kBoardHalfDepth * 2 + 0.6f;
    const float x = Size::kBoardHalfWidth, z = Size::kBoardHalfDepth;
    out.topWall = &MakeWall(scene, parent, {"TopWall", {0, 0, z}, {0, 0, 1}, across, railAcross}, material);
    out.bottomWall = &MakeWall(scene, parent, {"BottomWall", {0, 0, -z}, {0, 0, -1}, across, railAcross}, material);
    out.leftWall = &MakeWall(scene, parent, {"LeftWall", {-x, 0, 0}, {-1, 0, 0}, along, railAlong}, material);
    out.rightWall = &MakeWall(scene, parent, {"RightWall", {x, 0, 0}, {1, 0, 0}, along, railAlong}, material);
    return out;
}

}  // namespace game::content

/*
 * Builds the tray template: a base, two jaws and an empty slot root, all children of one template
 * object. The meshes are made here from rounded boxes, a stroked outline and discs, with their
 * colours stored in the mesh, so one material serves the three pieces. The caller gets pointers to
 * the parts that other code moves or fills, while the objects themselves are created in the scene.
 * Slot positions, jaw positions and item height come from the shared size constants, which keeps
 * the wells under the items.
 */
#include "game/content/tray_model.h"

#include <memory>

#include "game/content/extrude.h"
#include "game/content/item_template.h"
#include "game/content/item_materials.h"
#include "game/content/model_mesh.h"
#include "game/content/outlines.h"
#include "game/content/primitives.h"

namespace game::content {

using engine::Color;
using engine::Vec3;

namespace {

constexpr Color kBase{0.99f, 0.86f, 0.62f};
constexpr Color kRim{0.98f, 0.72f, 0.42f};
constexpr Color kWell{1.0f, 0.95f, 0.84f};
constexpr Color kJaw{0.56f, 0.78f, 0.98f};
constexpr Color kJawTip{0.96f, 0.98f, 1.0f};

// A soft rounded shelf with a raised rim and a shallow well under each slot.
std::shared_ptr<const engine::Mesh> BaseMesh() {
    ModelMesh m;
    // Centred half its thickness below zero, so the tray's top face lies at y 0 and heights above
    // it can be read directly.
    m.Add(RoundedBox({1.5f, 0.1f, 0.78f}, 0.05f, 3), kBase, {{0, -0.05f, 0}});
    // The outline is drawn upright, so the quarter turn about x lays it flat along the shelf's
    // edge.
    m.Add(Stroke(RoundedRect(1.46f, 0.74f, 0.2f), 0.06f, 0.06f, true), kRim, {{0, 0.01f, 0}, {90, 0, 0}});
    // Uses the same ±0.275 as the slots, so a changed spacing moves the wells along with the
    // items.
    for (float x : {-TraySize::kSlotSpacing * 0.5f, TraySize::kSlotSpacing * 0.5f})
        m.Add(Cylinder(0.25f, 0.02f, 28), kWell, {{x, 0.005f, 0}});
    return m.Share("TrayBase");
}

// A rounded bracket opening towards the tray's middle; `side` -1 for the left.
std::shared_ptr<const engine::Mesh> JawMesh(float side, const char* name) {
    ModelMesh m;
    m.Add(RoundedBox({0.12f, 0.26f, 0.7f}, 0.05f, 3), kJaw, {{0, 0.13f, 0}});
    // Two tips, front and back, shifted towards the middle: with side -1 the offset is +0.07, with
    // side 1 it is -0.07.
    for (float z : {-0.3f, 0.3f})
        m.Add(RoundedBox({0.16f, 0.2f, 0.1f}, 0.04f, 2), kJawTip, {{-side * 0.07f, 0.12f, z}});
    return m.Share(name);
}

}  // namespace

// The pointers returned refer to parts of the template. A tray instantiated from it has parts of
// its own, which must be looked up there.
TrayTemplate MakeTray(engine::Scene& scene) {
    TrayTemplate out;
    auto material = MakeVertexColorMaterial("TrayMaterial", 0.5f);
    out.root = &scene.CreateTemplate("Tray");
    engine::Transform& t = out.root->GetTransform();
    MakeMeshObject(scene, t, "Base", {}, BaseMesh(), material);
    out.jawLeft = &MakeMeshObject(scene, t, "JawLeft", {-TraySize::kJawX, 0, 0}, JawMesh(-1, "JawLeft"), material);
    out.jawRight = &MakeMeshObject(scene, t, "JawRight", {TraySize::kJawX, 0, 0}, JawMesh(1, "JawRight"), material);
    out.content = &scene.CreateObject("Content", &t);
    // Sits at x -0.275, so slot 0 is at -0.275 and slot 1 at -0.275 + 0.55 = 0.275.
    out.content->GetTransform().SetLocalPosition({-TraySize::kSlotSpacing * 0.5f, TraySize::kItemHeight, 0});
    return out;
}

}  // namespace game::content

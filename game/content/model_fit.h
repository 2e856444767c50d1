#pragma once

#include "engine/math/vec.h"
#include "engine/render/mesh.h"

namespace game::content {

// The scale every item has on the board and in the tray.
inline constexpr float kBoardScale = 1.2f;

// A model's size as the player sees it: the longer side of its footprint
// (its X and Z extent) when it lies in its resting rotation seen from above,
// at board scale.
float FootprintSize(const engine::Mesh& mesh, engine::Vec3 restingEuler);

// What FitToFootprint did, to carry points of the modelling space along.
struct Fit {
    engine::Vec3 centre;
    float scale = 1;
    engine::Vec3 Apply(engine::Vec3 p) const { return (p - centre) * scale; }
};

// Moves the mesh so its bounding box is centred on the origin (items turn
// about their middle in the tray) and scales it so FootprintSize is `size`.
Fit FitToFootprint(engine::Mesh& mesh, engine::Vec3 restingEuler, float size);

// The mesh's bounding box after the resting rotation, at board scale.
engine::Vec3 RestingExtent(const engine::Mesh& mesh, engine::Vec3 restingEuler);

}  // namespace game::content

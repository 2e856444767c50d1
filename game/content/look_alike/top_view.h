#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/vec.h"
#include "engine/render/mesh.h"
#include "game/content/look_alike/color_difference.h"
#include "game/content/look_alike/color_vision.h"

namespace game::content {

// A model as the play camera sees it: from straight above (at the camera's
// height the slant at the board's edges is a few degrees, left out), lying
// in its resting rotation, lit by the board's key light.
struct TopView {
    // The outline lives on a kGrid × kGrid mask, one row a word, centred on
    // its area's centroid and scaled so that its RMS radius is kRmsRadius of
    // the half-width: every item has about the same size on the board, so
    // size tells nothing, and the outline survives being turned.
    static constexpr int kGrid = 40;
    static constexpr float kRmsRadius = 0.5f;
    // What is kept is the band kTolerance pixels either side of the
    // outline's edge (about a fifteenth of an item's width): edges that
    // close read as one at a glance, and two blobs of about the same area
    // differ only where their edges part.
    static constexpr int kTolerance = 1;
    // Items lie at any angle about the vertical, face up or turned over (seen
    // mirrored): the band is kept at every kTurnStep degrees, both ways (half
    // a step at the rim moves an edge less than the tolerance).
    static constexpr int kTurns = 72;
    static constexpr float kTurnStep = 360.0f / kTurns;
    // The mask's rows packed end to end, row j's pixel i at bit j × kGrid + i.
    using Mask = std::array<std::uint64_t, (kGrid * kGrid + 63) / 64>;

    // masks[(mirrored ? kTurns : 0) + turn]: the band turned by
    // turn × kTurnStep degrees, mirrored first (top to bottom) if asked.
    std::vector<Mask> masks;
    std::vector<int> counts;  // pixels set in each mask
    // The colour the top shows to each eye, in Vision order: the lit
    // surface as that eye sees it, in CIELAB, averaged over the outline.
    std::array<Lab, kVisions.size()> seen;

    const Mask& Upright() const { return masks.front(); }
};

// Renders the mesh's top view on the CPU: the same picture every run and
// every build (no GPU, no threads).
TopView ViewFromAbove(const engine::Mesh& mesh, engine::Vec3 restingEuler);

}  // namespace game::content

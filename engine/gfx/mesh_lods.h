#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/mesh_instances.h"
#include "engine/gfx/resource_slots.h"
#include "engine/render/mesh.h"

namespace engine {

class Camera;

// A lighter copy of each mesh, made the first time one is drawn small, for
// instances whose triangles would be too small to show: an instance whose
// size on the target is at most kLighterBelowPixels is drawn with its
// mesh's copy merged on a grid of kLighterCells cells across, each cell
// then two pixels or less, the surface off by about a pixel at most.
class MeshLods {
public:
    static constexpr int kLighterCells = 24;
    static constexpr float kLighterBelowPixels = 2.0f * kLighterCells;

    // The instances as this camera sees them on its target, the small ones
    // on their lighter mesh; returns how many were.
    int UseLighter(std::vector<MeshInstance>& instances, const Camera& camera, int targetHeight);
    // The same for a view where a metre spans pixelsPerMetre pixels everywhere
    // (an orthographic one, such as the shadow map's).
    int UseLighter(std::vector<MeshInstance>& instances, float pixelsPerMetre);
    // Drops the copies of meshes that are gone.
    void Collect();

private:
    struct Copy {
        Bounds bounds;                     // of the original's positions
        std::shared_ptr<const Mesh> mesh;  // null: merging saves little, the original is drawn
    };
    const Copy& CopyOf(const std::shared_ptr<const Mesh>& mesh);
    template <class PixelsAcross>
    int Swap(std::vector<MeshInstance>& instances, PixelsAcross pixelsAcross);

    ResourceSlots<const Mesh, Copy> copies_;
};

}  // namespace engine

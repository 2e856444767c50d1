#pragma once

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/ui/mesh_effect.h"

namespace engine {

// A copy of the graphic beneath it, in one colour, offset by the distance
// (canvas units; (1, -1) is down and to the right). With useGraphicAlpha the
// copy fades with the graphic.
class Shadow : public MeshEffect {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

    void ModifyMesh(UiMesh& mesh) const override;

protected:
    // Puts one tinted copy of the mesh per offset beneath it.
    void AddCopiesBeneath(UiMesh& mesh, const Vec2* offsets, int count) const;
};

// A shadow on all four sides: the outline of the graphic.
class Outline : public Shadow {
public:
    void ModifyMesh(UiMesh& mesh) const override;
};

}  // namespace engine

#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class ParticleSystem;

// Draws the particles of the screen-space ParticleSystem beside it on a
// canvas, in its place among the widgets: each a square of its sprite facing
// the screen, turned by its rotation, tinted by its colour. Its particles are
// already in screen pixels (the canvas's world), so its mesh is too.
class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { raycastTarget = false; }
    std::shared_ptr<Texture> MainTexture() const override;
    void PopulateMesh(UiMesh& mesh, const GraphicContext& context) const override;
    bool MeshInScreenPixels() const override { return true; }

private:
    const ParticleSystem* System() const;
};

}  // namespace engine

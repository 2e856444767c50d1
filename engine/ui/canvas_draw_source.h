#pragma once

#include "engine/render/ui_draw_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

// Turns the scene's canvases into the frame's UI draw list for the renderer:
// each drawn graphic's mesh, changed by its effects, placed on the screen,
// its alpha multiplied by its canvas groups; consecutive graphics with the
// same texture share a command.
class CanvasDrawSource : public UiDrawSource {
public:
    explicit CanvasDrawSource(Scene& scene) : scene_(scene) {}
    void BuildDrawList(UiDrawList& out) override;

private:
    void Build(UiDrawList& out);
    Scene& scene_;
    UiMesh mesh_;  // reused from graphic to graphic
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/sprite.h"

namespace engine {

// Draws a sprite (or, without one, a plain rectangle of its colour) over its
// rectangle: stretched (Simple), 9-sliced by the sprite's border (Sliced), or
// partly, by a fill amount (Filled).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  // see FillSettings
    bool fillClockwise = true;
    float fillAmount = 1;
    bool fillCenter = true;       // Sliced: draw the middle
    bool preserveAspect = false;  // Simple and Filled: keep the sprite's proportions

    std::shared_ptr<Texture> MainTexture() const override { return sprite ? sprite->texture : nullptr; }
    void PopulateMesh(UiMesh& mesh, const GraphicContext& context) const override;
    // Sizes the rectangle to the sprite's own size in canvas units.
    void SetNativeSize();
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

// Draws a whole texture (a camera's render target, say) over its rectangle;
// uvRect picks the part shown, (0, 0, 1, 1) all of it.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    std::shared_ptr<Texture> MainTexture() const override { return texture; }
    void PopulateMesh(UiMesh& mesh, const GraphicContext& context) const override;
};

}  // namespace engine

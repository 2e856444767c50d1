/*
 * Draws one quad over the rectangle with uvRect as given, or nothing without a rectangle.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void RawImage::PopulateMesh(UiMesh& mesh, const GraphicContext&) const {
    if (const RectTransform* rt = GetRectTransform()) mesh.AddQuad(rt->Rect(), uvRect, Color32(DrawColor()));
}

}  // namespace engine

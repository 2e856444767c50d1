/*
 * Turns an image's settings into quads on its rectangle, and can size that rectangle to its
 * sprite. PopulateMesh takes a sliced, filled or plain route and leaves the first two to the
 * geometry helpers.
 */
#include "engine/ui/image.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void Image::PopulateMesh(UiMesh& mesh, const GraphicContext&) const {
    const RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Rect position = rt->Rect();
    Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    auto tinted = Color32(DrawColor());
    if (type == Type::Sliced && sprite) {
        float upp = sprite->UnitsPerPixel();
        Vec4 b = sprite->border;
        float tw = sprite->texture ? static_cast<float>(sprite->texture->Width()) : 1.0f;
        float th = sprite->texture ? static_cast<float>(sprite->texture->Height()) : 1.0f;
        // The border is in sprite pixels: times upp it is in canvas units, divided by the
        // texture's size in texture coordinates.
        AddSlicedQuads(mesh, position, uv, b * upp, {b.x / tw, b.y / th, b.z / tw, b.w / th}, tinted, fillCenter);
        return;
    }
    if (preserveAspect && sprite) position = FitAspect(position, sprite->rect.Size(), rt->Pivot());
    if (type == Type::Filled) {
        AddFilledQuad(mesh, position, uv, {fillMethod, fillOrigin, fillClockwise, fillAmount}, tinted);
        return;
    }
    mesh.AddQuad(position, uv, tinted);
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !sprite) return;
    // Joined anchors span nothing, so the size delta alone becomes the size.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(sprite->NativeSize());
}

}  // namespace engine

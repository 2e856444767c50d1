#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class RectTransform;

// What a graphic may need to know to build its mesh.
struct GraphicContext {
    float pixelsPerUnit = 1;  // screen pixels per canvas unit
};

// Something a canvas draws on its object's rectangle: an image, a raw image,
// a text. The colour tints it; the tint on top is a button's pressed or
// disabled look. Raycast targets are what pointer events land on.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Null when the object was made without a RectTransform (then nothing draws).
    RectTransform* GetRectTransform() const;
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }
    // Appends this graphic's triangles in local units.
    virtual void PopulateMesh(UiMesh& mesh, const GraphicContext& context) const = 0;
    // Drawn moved so that its rectangle's lower left corner is on a whole
    // screen pixel (text, whose glyphs are whole pixels from that corner).
    virtual bool SnapsToPixels() const { return false; }
    // The mesh is in screen pixels already, not in the rectangle's units
    // (particles, which move in the canvas's world).
    virtual bool MeshInScreenPixels() const { return false; }

    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // The colour vertices get: colour times tint.
    Color DrawColor() const { return color * tint_; }

private:
    Color tint_ = Color::White();
};

}  // namespace engine

#pragma once

#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Horizontal origins: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial 360:
// 0 bottom, 1 right, 2 top, 3 left, swept clockwise or anticlockwise; the
// angle divides the picture as if it were square (a quarter fill reaches the
// next edge's middle whatever the aspect).
struct FillSettings {
    FillMethod method = FillMethod::Radial360;
    int origin = 0;
    bool clockwise = true;
    float amount = 1;
};

// Nine quads: corners keep their size, edges and centre stretch. Borders are
// left, bottom, right, top, in local units and in texture coordinates; when
// the borders do not fit the rectangle they shrink in proportion.
void AddSlicedQuads(UiMesh& mesh, const Rect& position, const Rect& uv, Vec4 border, Vec4 uvBorder, Color32 color,
                    bool fillCenter);

// The part of the picture a fill amount shows; nothing at 0, all at 1.
void AddFilledQuad(UiMesh& mesh, const Rect& position, const Rect& uv, const FillSettings& fill, Color32 color);

// The largest rectangle of the picture's aspect inside the given one, placed
// by the pivot (0.5, 0.5 centres it).
Rect FitAspect(const Rect& position, Vec2 pictureSize, Vec2 pivot);

}  // namespace engine

#include "engine/ui/canvas_draw_source.h"

#include <cmath>
#include <utility>

#include "engine/text/fonts.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"

namespace engine {

namespace {

// How far the graphic moves to put its rectangle's corner on a whole pixel.
Vec2 PixelSnap(const Graphic& graphic, const Mat4& toScreen) {
    const RectTransform* rect = graphic.GetRectTransform();
    if (!graphic.SnapsToPixels() || !rect) return {};
    const Vec2 corner = rect->Rect().Min();
    const Vec3 p = toScreen.MultiplyPoint3x4({corner.x, corner.y, 0});
    return {std::round(p.x) - p.x, std::round(p.y) - p.y};
}

void Append(UiDrawList& out, const UiMesh& mesh, const Mat4& toScreen, Vec2 snap, float alpha,
            std::shared_ptr<Texture> texture) {
    if (mesh.indices.empty()) return;
    auto base = static_cast<std::uint32_t>(out.vertices.size());
    bool visible = false;
    for (UiVertex v : mesh.vertices) {
        Vec3 p = toScreen.MultiplyPoint3x4({v.position.x, v.position.y, 0});
        v.position = {p.x + snap.x, p.y + snap.y};
        v.color.a = Color32::ToByte(static_cast<float>(v.color.a) / 255.0f * alpha);
        visible = visible || v.color.a > 0;
        out.vertices.push_back(v);
    }
    // Wholly transparent (a hidden flash, a touch blocker): blending it would
    // change no pixel, and a full-screen one costs a screen of fill.
    if (!visible) {
        out.vertices.resize(base);
        return;
    }
    auto first = static_cast<std::uint32_t>(out.indices.size());
    for (std::uint32_t i : mesh.indices) out.indices.push_back(base + i);
    if (!out.commands.empty() && !out.commands.back().clipped && out.commands.back().texture == texture) {
        out.commands.back().indexCount += static_cast<std::uint32_t>(mesh.indices.size());
        return;
    }
    UiDrawCommand command;
    command.texture = std::move(texture);
    command.firstIndex = first;
    command.indexCount = static_cast<std::uint32_t>(mesh.indices.size());
    out.commands.push_back(std::move(command));
}

}  // namespace

void CanvasDrawSource::BuildDrawList(UiDrawList& out) {
    SafeArea::Reapply();
    // Text laid out before the glyph atlas grew (or started over) during this
    // build points at the atlas as it was: build once more, every glyph now in
    // place, rather than show a frame of garbled labels.
    const GlyphAtlas& atlas = Fonts::Atlas();
    for (int pass = 0; pass < 2; ++pass) {
        const std::pair<int, int> before{atlas.GetTexture()->Height(), atlas.Generation()};
        Build(out);
        if (std::pair<int, int>{atlas.GetTexture()->Height(), atlas.Generation()} == before) return;
    }
}

void CanvasDrawSource::Build(UiDrawList& out) {
    out.Clear();
    for (const DrawnGraphic& drawn : CollectDrawnGraphics(scene_)) {
        if (drawn.alpha <= 0) continue;
        mesh_.Clear();
        drawn.graphic->PopulateMesh(mesh_, {drawn.pixelsPerUnit});
        for (MeshEffect* effect : drawn.graphic->GetObject().GetComponents<MeshEffect>())
            if (effect->Enabled()) effect->ModifyMesh(mesh_);
        const Mat4 toScreen =
            drawn.graphic->MeshInScreenPixels() ? Mat4::Identity() : drawn.graphic->GetTransform().LocalToWorldMatrix();
        Append(out, mesh_, toScreen, PixelSnap(*drawn.graphic, toScreen), drawn.alpha, drawn.graphic->MainTexture());
    }
}

}  // namespace engine

#include "engine/ui/canvas_draw_source.h"

#include "engine/ui/canvas_walk.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/safe_area.h"

namespace engine {

namespace {

void Append(UiDrawList& out, const UiMesh& mesh, const Mat4& toScreen, float alpha, std::shared_ptr<Texture> texture) {
    if (mesh.indices.empty()) return;
    auto base = static_cast<std::uint32_t>(out.vertices.size());
    bool visible = false;
    for (UiVertex v : mesh.vertices) {
        Vec3 p = toScreen.MultiplyPoint3x4({v.position.x, v.position.y, 0});
        v.position = {p.x, p.y};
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
    out.Clear();
    SafeArea::Reapply();
    for (const DrawnGraphic& drawn : CollectDrawnGraphics(scene_)) {
        if (drawn.alpha <= 0) continue;
        mesh_.Clear();
        drawn.graphic->PopulateMesh(mesh_, {drawn.pixelsPerUnit});
        for (MeshEffect* effect : drawn.graphic->GetObject().GetComponents<MeshEffect>())
            if (effect->Enabled()) effect->ModifyMesh(mesh_);
        Append(out, mesh_, drawn.graphic->GetTransform().LocalToWorldMatrix(), drawn.alpha,
               drawn.graphic->MainTexture());
    }
}

}  // namespace engine

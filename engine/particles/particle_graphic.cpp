/*
 * Turns the particles of the system on the same object into a canvas mesh, four vertices and two
 * triangles each. It reads the system's state without changing it, so the particles move only when
 * the system itself is simulated.
 */
#include "engine/particles/particle_graphic.h"

#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"

namespace engine {

const ParticleSystem* ParticleGraphic::System() const { return GetComponent<ParticleSystem>(); }

std::shared_ptr<Texture> ParticleGraphic::MainTexture() const {
    const ParticleSystem* system = System();
    return system && system->sprite ? system->sprite->texture : nullptr;
}

void ParticleGraphic::PopulateMesh(UiMesh& mesh, const GraphicContext&) const {
    const ParticleSystem* system = System();
    if (!system || system->space != ParticleSpace::Screen) return;
    const Rect uv = system->sprite ? system->sprite->UvRect() : Rect{0, 0, 1, 1};
    const Color tint = DrawColor();
    for (const Particle& p : system->Particles()) {
        const float half = system->SizeOf(p) * 0.5f;
        // Half the side, turned by the rotation: size 10 at rotation 0 gives c 5 and s 0, so the
        // corners lie 5 either way.
        const float c = std::cos(p.rotation) * half, s = std::sin(p.rotation) * half;
        const Color32 shade(system->ColorOf(p) * tint);
        const Vec2 at{p.position.x, p.position.y};
        // Corners lower left, upper left, upper right, lower right, as a quad is wound.
        const Vec2 corners[4] = {at + Vec2{-c + s, -s - c}, at + Vec2{-c - s, -s + c}, at + Vec2{c - s, s + c},
                                 at + Vec2{c + s, s - c}};
        const Vec2 uvs[4] = {{uv.XMin(), uv.YMin()}, {uv.XMin(), uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.YMin()}};
        // Indices count from the start of the whole mesh: the second particle in an empty one uses
        // 4, 5, 6, 6, 7, 4.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int k = 0; k < 4; ++k) mesh.vertices.push_back({corners[k], uvs[k], shade});
        for (std::uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) mesh.indices.push_back(first + i);
    }
}

}  // namespace engine

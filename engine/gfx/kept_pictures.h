#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gfx/mesh_instances.h"
#include "engine/gfx/mesh_pass.h"
#include "engine/math/color.h"
#include "engine/math/mat4.h"

namespace engine {

class Camera;
class Texture;

// What each camera drawing into a texture drew last: while a frame would
// draw exactly that again, the texture still holds it and the pass is
// skipped. The key holds everything the mesh pass reads: the camera, its
// target's size, the light and every instance on its layers (mesh, pose,
// material colour, shading, gloss, light band and texture), and MarkPicturesChanged's count for
// what other passes draw.
class KeptPictures {
public:
    // The cameras, in drawing order, whose picture must be drawn this frame:
    // those whose key changed, and every other camera drawing into the same
    // texture (one that clears would wipe what the rest kept). Screen cameras
    // are always drawn. The keys are remembered as drawn.
    std::vector<const Camera*> ToDraw(const std::vector<const Camera*>& cameras,
                                      const std::vector<MeshInstance>& instances, const FrameLighting& lighting);

private:
    struct InstanceKey {
        std::weak_ptr<const Mesh> mesh;
        Mat4 model;
        Color color;
        int shading;
        float gloss;
        std::array<float, 4> sweep;
        std::weak_ptr<Texture> texture;
        std::uint64_t textureVersion;
    };
    struct Key {
        std::weak_ptr<Texture> target;
        int width = 0, height = 0, samples = 1;
        Mat4 viewProjection;
        Vec3 eye;
        int clear = 0;
        Color background;
        FrameLighting lighting;
        std::uint64_t changes = 0;
        std::vector<InstanceKey> instances;
    };
    static Key MakeKey(const Camera& camera, const std::vector<MeshInstance>& instances, const FrameLighting& lighting);
    static bool Same(const Key& a, const Key& b);

    std::unordered_map<const Camera*, Key> last_;
};

}  // namespace engine

#pragma once

namespace engine {

// What the last frame cost the GPU side, for tests and benchmarks.
struct RenderStats {
    int cameras = 0;          // camera passes drawn
    int picturesKept = 0;     // cameras whose texture still held this frame's picture: not drawn
    int drawCalls = 0;        // 3D draws in the cameras' passes: one per mesh and material, per camera
    int shadowDrawCalls = 0;  // depth draws into the shadow map: one per mesh
    int shadowMapReuses = 0;  // 1 when nothing that casts moved and last frame's map served
    int uiDrawCalls = 0;
    int particleDrawCalls = 0;  // world-space particles: one per look (sprite and blending), per camera
    int particles = 0;          // world-space particles drawn by all cameras
    int instances = 0;        // mesh instances drawn by all cameras
    int triangles = 0;        // in the cameras' passes
    int lighterMeshes = 0;    // instances the cameras drew small, with their mesh's lighter copy
    int shadowTriangles = 0;  // drawn into the shadow map
    int textureUploads = 0;

    int TotalDrawCalls() const { return drawCalls + shadowDrawCalls + uiDrawCalls + particleDrawCalls; }
};

}  // namespace engine

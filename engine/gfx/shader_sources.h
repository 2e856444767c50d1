#pragma once

// Shader bodies shared by GLSL 3.30 core and GLSL ES 3.00; ShaderPrefix adds
// the version line. Attribute locations match the vertex layouts below.
namespace engine::shaders {

// Mesh vertex attributes and the per-instance matrices that follow them.
enum MeshAttribute : unsigned {
    kPosition = 0,
    kNormal = 1,
    kColor = 2,
    kUv = 3,
    kModel0 = 4,   // 4 columns: 4..7
    kNormal0 = 8,  // 3 columns: 8..10
};

enum UiAttribute : unsigned { kUiPosition = 0, kUiUv = 1, kUiColor = 2 };

// The mesh vertex shaders' inputs, which both bodies below follow.
extern const char* const kMeshAttributes;
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kFlatVertex;
extern const char* const kFlatFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::shaders

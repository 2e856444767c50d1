/*
 * Turns engine meshes into GL buffers and keeps one copy for each Mesh. Get asks the slot table
 * for the mesh's entry and, when that entry is new, has Upload pack the vertices, filter the
 * indices and record the whole attribute layout in a vertex array. That vertex array reads two
 * buffers: the mesh's own vertices and the instance buffer shared by the whole cache. Release is
 * the one way an entry's GL objects go, whether through Collect or the destructor, so a GL context
 * must be current for both.
 */
#include "engine/gfx/gpu_mesh_cache.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/gfx/gl_api.h"
#include "engine/gfx/shader_sources.h"
#include "engine/math/color.h"
#include "engine/render/mesh.h"

namespace engine {

namespace {

// One vertex as the GPU reads it, interleaved: 12 bytes of position, 12 of normal, 4 of colour and
// 8 of uv, 36 in all. Upload takes its stride and offsets from this struct, so a new field also
// needs its own VertexAttribute call there.
struct PackedVertex {
    float position[3];
    float normal[3];
    std::uint8_t color[4];
    float uv[2];
};

// An optional array counts only when it has exactly one entry for each position. With 4 positions
// and 3 colours, all 4 vertices turn white rather than the last one reading past the end.
std::vector<PackedVertex> Pack(const Mesh& mesh) {
    // Meshes without normals still shade: derive them from the triangles.
    std::vector<Vec3> derivedNormals;
    const std::vector<Vec3>* normals = &mesh.normals;
    if (mesh.normals.size() != mesh.positions.size()) {
        // The source mesh is const and RecalculateNormals writes to its object, so it runs on a
        // scratch mesh. The result moves to derivedNormals, which outlives this block because
        // normals points at it.
        Mesh copy;
        copy.positions = mesh.positions;
        copy.indices = mesh.indices;
        copy.RecalculateNormals();
        derivedNormals = std::move(copy.normals);
        normals = &derivedNormals;
    }
    const bool hasColors = mesh.colors.size() == mesh.positions.size();
    const bool hasUvs = mesh.uvs.size() == mesh.positions.size();
    std::vector<PackedVertex> out(mesh.positions.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        PackedVertex& v = out[i];
        const Vec3 p = mesh.positions[i], n = (*normals)[i];
        v.position[0] = p.x, v.position[1] = p.y, v.position[2] = p.z;
        v.normal[0] = n.x, v.normal[1] = n.y, v.normal[2] = n.z;
        const Color32 c = hasColors ? Color32(mesh.colors[i]) : Color32(255, 255, 255, 255);
        v.color[0] = c.r, v.color[1] = c.g, v.color[2] = c.b, v.color[3] = c.a;
        v.uv[0] = hasUvs ? mesh.uvs[i].x : 0.0f;
        v.uv[1] = hasUvs ? mesh.uvs[i].y : 0.0f;
    }
    return out;
}

}  // namespace

// An instance is 25 floats, so the stride is 100 bytes: model columns at 0, 16, 32 and 48, normal
// columns at 64, 76 and 88. The instance at index 2 therefore starts at byte 200.
void PointInstanceAttributes(std::size_t firstByte) {
    constexpr GLsizei stride = kInstanceFloats * sizeof(float);
    for (unsigned column = 0; column < 4; ++column)
        VertexAttribute(shaders::kModel0 + column, 4, GL_FLOAT, false, stride, firstByte + column * 4 * sizeof(float));
    for (unsigned column = 0; column < 3; ++column)
        VertexAttribute(shaders::kNormal0 + column, 3, GL_FLOAT, false, stride,
                        firstByte + (16 + column * 3) * sizeof(float));
}

GpuMesh GpuMeshCache::Upload(const Mesh& mesh, unsigned instanceBuffer) {
    GpuMesh gpu;
    std::vector<PackedVertex> vertices = Pack(mesh);
    // Indices past the vertex array would read outside the buffer: drop those triangles.
    std::vector<std::uint32_t> indices;
    indices.reserve(mesh.indices.size());
    // Testing i + 2 keeps an empty list from wrapping below zero and ignores a trailing partial
    // triangle: 7 indices give 2 triangles.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a < vertices.size() && b < vertices.size() && c < vertices.size()) indices.insert(indices.end(), {a, b, c});
    }
    // Counts indices that survived the filter, three for each triangle.
    gpu.indexCount = static_cast<int>(indices.size());
    Mesh measured;
    measured.positions = mesh.positions;
    measured.RecalculateBounds();
    gpu.bounds = measured.bounds;

    gl.GenVertexArrays(1, &gpu.vertexArray);
    gl.BindVertexArray(gpu.vertexArray);
    gl.GenBuffers(1, &gpu.vertexBuffer);
    gl.BindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PackedVertex)), vertices.data(),
                  GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(PackedVertex);
    VertexAttribute(shaders::kPosition, 3, GL_FLOAT, false, stride, offsetof(PackedVertex, position));
    VertexAttribute(shaders::kNormal, 3, GL_FLOAT, false, stride, offsetof(PackedVertex, normal));
    VertexAttribute(shaders::kColor, 4, GL_UNSIGNED_BYTE, true, stride, offsetof(PackedVertex, color));
    VertexAttribute(shaders::kUv, 2, GL_FLOAT, false, stride, offsetof(PackedVertex, uv));

    // The attributes set above keep the vertex buffer that was bound when they were set; the ones
    // set next take the instance buffer.
    gl.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    PointInstanceAttributes(0);
    // A divisor of 1 steps these attributes once per instance instead of once per vertex. The loop
    // relies on no per-vertex attribute lying between the model and normal locations.
    for (unsigned a = shaders::kModel0; a < shaders::kNormal0 + 3; ++a) gl.VertexAttribDivisor(a, 1);

    gl.GenBuffers(1, &gpu.indexBuffer);
    // The index buffer binding is stored in the bound vertex array, so this must come before the
    // vertex array is unbound.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                  indices.data(), GL_STATIC_DRAW);
    gl.BindVertexArray(0);
    return gpu;
}

void GpuMeshCache::Release(GpuMesh& gpu) {
    gl.DeleteVertexArrays(1, &gpu.vertexArray);
    gl.DeleteBuffers(1, &gpu.vertexBuffer);
    gl.DeleteBuffers(1, &gpu.indexBuffer);
    // Zeroed names make a second Release do nothing, since GL ignores deletion of name 0.
    gpu = {};
}

GpuMeshCache::~GpuMeshCache() { slots_.ReleaseAll(Release); }

// The mesh must not be null, as a new entry is filled by dereferencing it.
const GpuMesh& GpuMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    bool fresh = false;
    GpuMesh& gpu = slots_.Slot(mesh, Release, fresh);
    if (fresh) gpu = Upload(*mesh, instanceBuffer_);
    return gpu;
}

void GpuMeshCache::Collect() { slots_.Collect(Release); }

}  // namespace engine

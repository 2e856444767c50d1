#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

// Holds the mesh an object shows (and that a mesh collider may be built from).
class MeshFilter : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
};

// Draws the object's MeshFilter mesh with shared materials.
class MeshRenderer : public Component {
public:
    std::vector<std::shared_ptr<Material>> materials;
    // Off for surfaces that only receive shadows, such as a floor: the shadow
    // map then covers just what casts, and keeps its detail.
    bool castShadows = true;

    std::shared_ptr<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetSharedMaterial(std::shared_ptr<Material> m) {
        if (materials.empty())
            materials.push_back(std::move(m));
        else
            materials.front() = std::move(m);
    }
};

}  // namespace engine

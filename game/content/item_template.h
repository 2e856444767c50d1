#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene.h"

namespace game::content {

// The child of an item template that carries the mesh, the renderer and the
// collider (and, once spawned, the item and its rigid body).
inline constexpr const char* kItemBodyName = "Model";

// A child object under `parent` at `at` that shows the mesh with the material.
engine::SceneObject& MakeMeshObject(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                    engine::Vec3 at, std::shared_ptr<const engine::Mesh> mesh,
                                    std::shared_ptr<engine::Material> material);

// An item model template: a root named `name` whose child kItemBodyName shows
// the mesh with the material and collides as the mesh's convex hull; the
// child is turned by `bodyEuler`.
engine::SceneObject& MakeItemTemplate(engine::Scene& scene, const std::string& name,
                                      std::shared_ptr<const engine::Mesh> mesh,
                                      std::shared_ptr<engine::Material> material, engine::Vec3 bodyEuler);

}  // namespace game::content

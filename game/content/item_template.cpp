/*
 * Assembles the scene objects for an item: a template root with one child that carries mesh,
 * material and collider. The scene creates the objects and callers get references to them.
 */
#include "game/content/item_template.h"

#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"

namespace game::content {

engine::SceneObject& MakeMeshObject(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                    engine::Vec3 at, std::shared_ptr<const engine::Mesh> mesh,
                                    std::shared_ptr<engine::Material> material) {
    engine::SceneObject& object = scene.CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition(at);
    object.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
    // The material is set as shared, so objects given the same pointer use one material.
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return object;
}

engine::SceneObject& MakeItemTemplate(engine::Scene& scene, const std::string& name,
                                      std::shared_ptr<const engine::Mesh> mesh,
                                      std::shared_ptr<engine::Material> material, engine::Vec3 bodyEuler) {
    engine::SceneObject& root = scene.CreateTemplate(name);
    engine::SceneObject& body = MakeMeshObject(scene, root.GetTransform(), kItemBodyName, {}, std::move(mesh), std::move(material));
    // The turn is applied to the child, which leaves the root's own rotation free for whoever
    // places the item.
    body.GetTransform().SetLocalEulerAngles(bodyEuler);
    // Items are always moving bodies: the hull is what they collide as.
    body.AddComponent<engine::MeshCollider>().SetConvex(true);
    return root;
}

}  // namespace game::content

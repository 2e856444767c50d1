/*
 * Recognises prop items by object name and marks them. OnCreate registers the templates in a list,
 * which CheckAndSetProp searches for an instance's origin, and in a map, which CheckIsProp uses
 * for lookups by template name. A recognised item gets its PropType and a light sweep whose
 * material suits its base material.
 */
#include "game/props/prop_manager.h"

#include "engine/render/mesh_renderer.h"
#include "game/core/chess_item.h"
#include "game/props/item_add_light_moving.h"

namespace game {

void PropManager::OnCreate() {
    Register(freezeTemplate, PropType::Freeze);
    Register(addTimeTemplate, PropType::AddTime);
    Register(starTemplate, PropType::Star);
    Register(resetTemplate, PropType::Reset);
    Register(treasureTemplate, PropType::Treasure);
    Register(magnetTemplate, PropType::Magnet);
}

// An unset template is skipped, so its prop is not recognised. Raw pointers are stored, so the
// templates must outlive this manager.
void PropManager::Register(const engine::SceneObject* prop, PropType type) {
    if (!prop) return;
    bindTypeDic.emplace_back(prop, type);
    propObjDic[prop->Name()] = prop;
}

const engine::SceneObject* PropManager::CheckIsProp(std::string_view name) const {
    auto it = propObjDic.find(name);
    return it == propObjDic.end() ? nullptr : it->second;
}

// Materials 4 and 5 share one sweep. Any other name, including the empty one passed for an item
// without a renderer or material, falls back to the first.
const std::shared_ptr<engine::Material>& PropManager::LightMaterialFor(std::string_view baseMaterial) const {
    if (baseMaterial == "ItemMaterial2") return lightMovingMaterial2;
    if (baseMaterial == "ItemMaterial3") return lightMovingMaterial3;
    if (baseMaterial == "ItemMaterial4" || baseMaterial == "ItemMaterial5") return lightMovingMaterial4;
    return lightMovingMaterial1;
}

void PropManager::CheckAndSetProp(ChessItem& chess) const {
    const engine::SceneObject& object = chess.GetObject();
    const engine::Transform* parent = object.GetTransform().Parent();
    for (const auto& [prop, type] : bindTypeDic) {
        // An instance is named after its template; the item may sit on the
        // instance root or on its mesh child.
        std::string clone = prop->Name() + "(Clone)";
        if (object.Name() != clone && !(parent && parent->GetObject().Name() == clone)) continue;
        chess.propType = type;
        auto* renderer = object.GetComponentInChildren<engine::MeshRenderer>(true);
        // Read before SetMaterial replaces the renderer's material. Holding the pointer also keeps
        // the name alive for the string_view passed below.
        std::shared_ptr<engine::Material> base = renderer ? renderer->SharedMaterial() : nullptr;
        auto& light = chess.GetObject().AddComponent<ItemAddLightMoving>();
        light.SetMaterial(LightMaterialFor(base ? std::string_view(base->name) : std::string_view()));
        // Stops at the first match, so one call adds at most one sweep component.
        return;
    }
}

}  // namespace game

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "game/props/prop_type.h"
#include "game/util/singleton.h"

namespace game {

class ChessItem;

// The prop templates: which props exist (an empty template leaves its prop
// out of the game), and marking the items made from them as prop items.
class PropManager : public Singleton<PropManager> {
public:
    const engine::SceneObject* freezeTemplate = nullptr;
    const engine::SceneObject* addTimeTemplate = nullptr;
    const engine::SceneObject* starTemplate = nullptr;
    const engine::SceneObject* resetTemplate = nullptr;
    const engine::SceneObject* treasureTemplate = nullptr;
    // Also the magnet that flies in.
    const engine::SceneObject* magnetTemplate = nullptr;
    // Light-sweep materials, one per item base material (the fourth also
    // serves the fifth).
    std::shared_ptr<engine::Material> lightMovingMaterial1;
    std::shared_ptr<engine::Material> lightMovingMaterial2;
    std::shared_ptr<engine::Material> lightMovingMaterial3;
    std::shared_ptr<engine::Material> lightMovingMaterial4;
    // Registered templates and their props, in registration order.
    std::vector<std::pair<const engine::SceneObject*, PropType>> bindTypeDic;
    std::map<std::string, const engine::SceneObject*, std::less<>> propObjDic;

    void OnCreate() override;

    // The prop template registered under exactly this name, or null.
    const engine::SceneObject* CheckIsProp(std::string_view name) const;
    // Marks an item made from a prop template: its prop and its light sweep.
    void CheckAndSetProp(ChessItem& chess) const;
    // The light-sweep material for an item's base material.
    const std::shared_ptr<engine::Material>& LightMaterialFor(std::string_view baseMaterial) const;

private:
    void Register(const engine::SceneObject* prop, PropType type);
};

}  // namespace game

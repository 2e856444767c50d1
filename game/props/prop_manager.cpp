#include "game/props/prop_manager.h"

namespace game {

const engine::SceneObject* PropManager::CheckIsProp(std::string_view templateName) const {
    for (const auto& [prop, type] : bindTypeDic)
        if (prop->Name() == templateName) return prop;
    return nullptr;
}

void PropManager::CheckAndSetProp(ChessItem& /*item*/) const {}

}  // namespace game

#pragma once

#include <map>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "game/props/prop_type.h"
#include "game/util/singleton.h"

namespace game {

class ChessItem;

// Stand-in for the board's props until they are built: no prop template is
// registered, so no board gets a prop pair and marking an item does nothing.
class PropManager : public Singleton<PropManager> {
public:
    // Prop template -> the prop it carries.
    std::map<const engine::SceneObject*, PropType> bindTypeDic;
    engine::SceneObject* treasureTemplate = nullptr;

    void OnCreate() override {}

    // The prop template of that name, if it is one.
    const engine::SceneObject* CheckIsProp(std::string_view templateName) const;
    void CheckAndSetProp(ChessItem& item) const;
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace game {

// Stand-in for the popup manager until popups exist: opening a popup is
// recorded, and no scale-animated popup is ever open.
class PopUpManager : public engine::Component {
public:
    // Open popups with the scale show type; they hold the level clock.
    std::vector<engine::Ref<engine::SceneObject>> currentScalePopList;

    bool HasScalePopup() const;
    void ShowLevelTimeOut();
    void OpenLoadingAD();
    void CloseLoadingAD();
};

}  // namespace game

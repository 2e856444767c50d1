#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace game {

// Short messages that rise into place, push older ones up and fade out.
class ToastManager : public engine::Component {
public:
    static constexpr float kStep = 110;  // the height one toast pushes the older ones up

    engine::SceneObject* toastTemplate = nullptr;  // canvas group root, child "Text"
    engine::Ref<engine::Transform> parentTransform;
    // Every toast so far, oldest first; destroyed ones stay as empty entries.
    std::vector<engine::Ref<engine::SceneObject>> toasts;

    void OnCreate() override;
    void ShowToast(const std::string& text);
    void SetUpParent(engine::Transform* _parentTransform) { parentTransform = _parentTransform; }
};

}  // namespace game

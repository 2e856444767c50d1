#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

namespace game::QXCommon::Ad {

// A reusable timed loading indicator on the front canvas, one at a time.
class Loading : public engine::Component {
public:
    engine::Ref<engine::Transform> indicator;
    // The built-in "Loading" template the scene provides.
    static inline engine::Ref<engine::SceneObject> loadingTemplate;

    // The indicator on the front canvas, made from the template if missing.
    static Loading* GetOrCreateLoading();
    // The existing one, or null.
    static Loading* GetLoading();
    // Shows it turning once a second for trunc(duration) turns, then hides it
    // and calls the completion.
    void Show(float duration, std::function<void()> completion);
    void Hide();
};

}  // namespace game::QXCommon::Ad

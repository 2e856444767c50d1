#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// The notice shown for a moment before an interstitial: a spinner that turns
// a fixed step every frame.
class LoadingADPopUp : public engine::Component {
public:
    engine::Ref<engine::Transform> loadingTrans;
    float speed = -5;  // degrees a frame

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game

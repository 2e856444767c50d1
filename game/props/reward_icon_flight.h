#pragma once

#include <functional>

#include "engine/math/vec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace game {

// A prop's reward icon: it pops up from where the pair cleared, grows in the
// middle of the screen, then shrinks onto its target and grants the reward
// as it lands. Without a target it fades where it is and grants nothing.
// Any starting point is flown, the screen's centre (zero) included.
class RewardIconFlight {
public:
    static constexpr float kStartScale = 1.3f;
    static constexpr float kCentreScale = 2.5f;
    static constexpr float kToCentre = 0.8f;
    static constexpr float kPause = 0.3f;
    static constexpr float kToTarget = 0.6f;
    static constexpr float kFadeScale = 2.0f;
    static constexpr float kFade = 0.4f;

    static void Start(engine::SceneObject& icon, engine::Transform* target, engine::Vec3 pos,
                      std::function<void()> reward);
};

}  // namespace game

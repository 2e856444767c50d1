#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace game {

// The win particles. The engine has no particle system, so each of `pars` is
// one sprite piece among this object's children (found when first enabled)
// that a burst throws out from the centre: it flies to its resting place
// (where the builder put it), turns, and fades, on real time.
class PlayParticle : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> pars;

    void OnEnable() override;
    void PlayParticleSystem();
    void StopParticleSystem();

    static constexpr float kBurstSeconds = 1.0f;

private:
    std::vector<engine::Vec3> ends_;  // each piece's resting place
};

}  // namespace game

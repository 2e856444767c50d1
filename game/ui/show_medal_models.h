#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"

namespace game {

// The layer of the new-models popup's own little stage: only its camera
// draws it, and the play camera leaves it out.
inline constexpr int kMedalStageLayer = 12;

// The newly unlocked item models, turning on their pedestals. OK unlocks the
// group and leads on to the level-cleared screen.
class ShowMedalModels : public engine::Component {
public:
    static constexpr float speed = 1.0f;  // degrees a frame
    static constexpr int kGroupSize = 8;

    // One pedestal per model, in display order. Its first child carries the
    // model's resting rotation; the first mesh under it shows the model.
    std::vector<engine::Ref<engine::Transform>> Slots;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::ParticleSystem> revealBurst;  // over the stage as the models appear

    void OnStart() override;
    void OnUpdate() override;

    // Puts the models on the pedestals; a model without a mesh leaves its
    // pedestal as it is.
    void ChangeMeshes(const std::vector<engine::SceneObject*>& goes);
    void OnOkClick();
};

}  // namespace game

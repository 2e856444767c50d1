#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/raw_image.h"

namespace game {

// Keeps the board's picture from showing through the home screen: while the
// home screen is up (fading out as a level starts, or in as the player goes
// back) the picture is hidden, and once the home screen has gone it fades in,
// items falling and all. The level screen's backdrop shows meanwhile.
class BoardReveal : public engine::Component {
public:
    static constexpr float kRevealSeconds = 0.25f;
    static constexpr float kHideSeconds = 0.12f;

    engine::Ref<engine::SceneObject> home;
    engine::Ref<engine::RawImage> picture;

    void OnUpdate() override;

private:
    bool started_ = false;
    bool shown_ = false;
};

}  // namespace game

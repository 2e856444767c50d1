#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/util/multicast.h"

namespace game {

// The loading screen over the home screen at launch: it starts the services,
// fills its bar over ten seconds (one more once the configuration is in),
// then reports the loading time, fades out and lets the level table be read
// again with what was downloaded meanwhile.
class OpenGamePanel : public engine::Component {
public:
    engine::Ref<engine::Transform> lightTransform;
    static constexpr float lightRotatedSpeed = -10;  // degrees a second about the screen axis
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> progress;
    static inline Multicast<> OnAllInited;
    bool configFinish = false;
    bool progressFinish = false;
    double startTime = 0;  // UTC seconds at creation

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void ConfigFinish();
    void AllLoadFinish();

    // Whether a loading screen is up in the running scene.
    static bool IsShowing();

private:
    void FillTo(float seconds, engine::Ease ease);

    engine::Tween bar_;
    int configHandler_ = 0;
    bool finished_ = false;
};

}  // namespace game

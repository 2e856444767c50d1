#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// The booster bar of the level screen: tip, freeze and recall buttons with
// their free counts ("+" when none is left: a press opens the purchase), and
// the combo widget the level timer draws into.
class PropBtnList : public engine::Component {
public:
    // Input lock after a tip or a recall, in seconds.
    static constexpr double kLockSeconds = 1.0;

    engine::Ref<engine::SceneObject> tipBtn;
    engine::Ref<engine::SceneObject> freezeBtn;
    engine::Ref<engine::SceneObject> recallBtn;  // may be absent
    engine::Ref<engine::Text> tipFreeCount;
    engine::Ref<engine::Text> freezeFreeCount;
    engine::Ref<engine::Text> recallFreeCount;  // may be absent
    engine::Ref<engine::Image> comboProgress;
    engine::Ref<engine::Image> comboFreeze;
    engine::Ref<engine::Text> comboText;
    engine::Ref<engine::Image> freezeBtnImg;
    bool functionTime = false;  // the input lock

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RefreshProp();
    void PressTip();
    void PressFreeze();
    void PressRecall();
    engine::Routine FunctionLock();

private:
    int freeUpdatedSubscription_ = 0;
};

}  // namespace game

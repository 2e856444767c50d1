/*
 * Keeps one indicator under the front canvas, spins it for whole seconds, then destroys it. The
 * object's name is the link between calls: creation sets it and later lookups search for it.
 */
#include "game/ui/ad_loading.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "game/util/ui_util.h"

namespace game::QXCommon::Ad {

namespace {

constexpr const char* kName = "Loading";

}  // namespace

Loading* Loading::GetLoading() {
    engine::Canvas* front = UIUtil::GetFrontCanvas();
    if (!front) return nullptr;
    engine::Transform* child = front->GetTransform().FindChild(kName);
    return child ? child->GetObject().GetComponent<Loading>() : nullptr;
}

Loading* Loading::GetOrCreateLoading() {
    if (Loading* existing = GetLoading()) return existing;
    engine::Canvas* front = UIUtil::GetFrontCanvas();
    if (!front || !loadingTemplate) return nullptr;
    engine::SceneObject& made = front->GetScene().Instantiate(*loadingTemplate, &front->GetTransform());
    // Without this name GetLoading would miss the instance, and the next call would make a second
    // one.
    made.SetName(kName);
    return made.GetComponent<Loading>();
}

void Loading::Show(float duration, std::function<void()> completion) {
    GetObject().SetActive(true);
    // One turn takes one second, so 2.9 gives two turns, while 0.9 gives none and runs the
    // completion before Show returns.
    const int turns = static_cast<int>(std::trunc(duration));
    if (!indicator || turns <= 0) {
        Hide();
        if (completion) completion();
        return;
    }
    engine::Ref<Loading> self = this;
    indicator->SetLocalEulerAngles({0, 0, 0});
    engine::Tweens::LocalRotate(*indicator, {0, 0, 360}, 1, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(turns, engine::LoopType::Restart)
        .OnComplete([self, completion] {
            if (self) self->Hide();
            if (completion) completion();
        });
}

void Loading::Hide() {
    if (indicator) engine::Tweens::Kill(*indicator);
    // The object is destroyed, not just switched off, so showing it again starts from
    // GetOrCreateLoading.
    GetScene().Destroy(GetObject());
}

}  // namespace game::QXCommon::Ad

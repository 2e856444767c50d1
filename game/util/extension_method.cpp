#include "game/util/extension_method.h"

#include "engine/scene/scene.h"

namespace game {

engine::Routine ExtensionMethod::InvokeMethord(float timer, std::function<void()> action) {
    co_await engine::WaitRealSeconds(timer);
    if (action) action();
}

void ExtensionMethod::MyInvoke(engine::Component& mono, float timer, std::function<void()> action) {
    mono.StartRoutine(InvokeMethord(timer, std::move(action)));
}

void ExtensionMethod::DestorySelf(engine::SceneObject& go) { go.GetScene().Destroy(go); }

}  // namespace game

/*
 * Reports a changed active flag or a new component to the scene, which runs the hooks, and reads
 * an object's template state from its topmost ancestor.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/scene.h"

namespace engine {

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    scene_->RefreshActive(*this);
}

bool SceneObject::IsTemplate() const {
    const Transform* t = transform_;
    while (t->Parent()) t = t->Parent();
    return t->GetObject().templateRoot_;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    scene_->OnAttached(c);
}

}  // namespace engine

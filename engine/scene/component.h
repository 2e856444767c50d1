#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace engine {

class Collider;
class Routine;
class RoutineHandle;
class Scene;
class SceneObject;
class Transform;

// Behaviour attached to a scene object. The scene calls the hooks below in the
// frame order of the engine: OnCreate once when the object is first active,
// OnEnable each time it becomes active and enabled, OnStart once before the
// first OnUpdate, then OnFixedUpdate / OnUpdate / OnLateUpdate while active,
// OnDisable, and OnDestroy last.
class Component : public Object {
public:
    Component() = default;
    // A copy (made by instancing) keeps the field values, not the attachment.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    SceneObject& GetObject() const { return *object_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active with all its ancestors.
    bool IsActiveAndEnabled() const;

    // Stepwise routines owned by this component; they stop when it is disabled,
    // deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    // Another collider left this object's trigger volume.
    virtual void OnTriggerExit(Collider& /*other*/) {}

    using Cloner = std::unique_ptr<Component> (*)(const Component&);

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* object_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enableDelivered_ = false;
    bool started_ = false;
    bool destroyQueued_ = false;
};

// The copy function instancing uses for a component type; null when the type
// cannot be copied (such components are left out of copies).
template <class T>
Component::Cloner MakeCloner() {
    if constexpr (std::is_copy_constructible_v<T>) {
        return [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    } else {
        return nullptr;
    }
}

}  // namespace engine

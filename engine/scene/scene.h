#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Owns every scene object and template, and runs the components' hooks in the
// engine's frame order (the frame loop calls the step functions below).
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // An object whose transform is a subclass T of Transform (a UI rectangle, say).
    template <class T>
    SceneObject& CreateObjectOf(std::string name, Transform* parent = nullptr) {
        return AddObject(std::move(name), MakeTransform<T>(), parent, false);
    }
    // A template root: its tree never runs and is only copied by Instantiate.
    // Children are added with CreateObject(name, &templateRoot.GetTransform()).
    SceneObject& CreateTemplate(std::string name);
    template <class T>
    SceneObject& CreateTemplateOf(std::string name) {
        return AddObject(std::move(name), MakeTransform<T>(), nullptr, true);
    }
    // Deep copy of a tree; handles into the tree point at the copies, the root
    // is named name + "(Clone)", local values stay relative to the new parent.
    SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
    SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, Transform* parent = nullptr);

    // Takes effect at the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);

    // The first component of type T on an active object (templates excluded).
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    // Every active object with that tag (templates excluded).
    std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // An active object by path from a root, e.g. "Canvas/Home/Play".
    SceneObject* Find(std::string_view path) const;
    std::vector<SceneObject*> RootObjects() const;
    std::size_t ObjectCount() const { return objects_.size(); }

    // Every live object is disabled and destroyed, roots in order. The
    // engine unloads its scene while it is still the current one, so that
    // destroy hooks may still reach the scene's managers.
    void Unload();

    RoutineScheduler& Routines() { return routines_; }

    // Frame steps, in the order the frame loop calls them.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunRoutines() { routines_.Resume(); }
    void RunLateUpdates();
    void FlushDestroyed();
    void BroadcastAppPause(bool paused);
    void BroadcastAppFocus(bool focused);

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;

    template <class T>
    static std::unique_ptr<Transform> MakeTransform() {
        static_assert(std::is_base_of_v<Transform, T>, "an object's transform derives from engine::Transform");
        auto t = std::make_unique<T>();
        t->cloner_ = MakeCloner<T>();
        return t;
    }
    SceneObject& AddObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent, bool isTemplate);
    SceneObject& NewObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent, bool isTemplate);
    SceneObject& InstantiateTree(const SceneObject& original, Transform* parent, const Vec3* position,
                                 const Quat* rotation);
    void RegisterTree(SceneObject& object);
    void OnAttached(Component& component);
    void RefreshActive(SceneObject& object);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void DestroyTree(SceneObject& object);
    void RemoveComponent(Component& component);
    SceneObject& CloneTree(const SceneObject& original, Transform* parent, CloneContext& ctx);
    template <class F>
    void ForEachLive(F&& f);

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> live_;  // behaviours in creation order; null slots are compacted at frame end
    std::vector<Component*> pendingStart_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    RoutineScheduler routines_;
    bool liveHasHoles_ = false;
};

template <class T>
T* Scene::FindObjectOfType() const {
    for (Component* c : live_)
        if (c && c->GetObject().ActiveInHierarchy())
            if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : live_)
        if (c && c->GetObject().ActiveInHierarchy())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

}  // namespace engine

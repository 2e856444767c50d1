/*
 * Owns the objects of a scene and delivers hooks to their components. Activation flows from
 * RefreshActive through Activate, which queues a component for RunStarts; the update passes then
 * reach it while it stays enabled. Destroy only queues, and FlushDestroyed carries the requests
 * out. The raw pointers in live_ are nulled on removal and compacted in FlushDestroyed, so passes
 * that walk by index keep their place. Instantiate builds its copy as an inactive template, then
 * registers and activates it.
 */
#include "engine/scene/scene.h"

#include <algorithm>

namespace engine {

Scene::Scene() = default;

// Unload runs the destroy hooks while the whole scene still exists. The clear then frees the
// templates, which Unload leaves out, before the other members go; objects_ is declared first and
// would otherwise be destroyed last.
Scene::~Scene() {
    Unload();
    objects_.clear();
}

void Scene::Unload() {
    // Roots in order; an object made by a destroy hook goes in the next pass.
    for (std::vector<SceneObject*> roots = RootObjects(); !roots.empty(); roots = RootObjects())
        for (SceneObject* root : roots) DestroyImmediate(*root);
}

// Links object and transform both ways but runs no hook. The object starts inactive, so the caller
// decides when RefreshActive may wake it.
SceneObject& Scene::NewObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent,
                              bool isTemplate) {
    objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))));
    SceneObject& object = *objects_.back();
    object.templateRoot_ = isTemplate;
    // The raw pointer is taken before the transform is moved into components_.
    object.transform_ = transform.get();
    transform->object_ = &object;
    object.components_.push_back(std::move(transform));
    if (parent) {
        object.transform_->parent_ = parent;
        parent->children_.push_back(object.transform_);
    }
    return object;
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    return CreateObjectOf<Transform>(std::move(name), parent);
}

SceneObject& Scene::CreateTemplate(std::string name) { return CreateTemplateOf<Transform>(std::move(name)); }

SceneObject& Scene::AddObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent,
                              bool isTemplate) {
    SceneObject& object = NewObject(std::move(name), std::move(transform), parent, isTemplate);
    if (!isTemplate) RefreshActive(object);
    return object;
}

// A component on an inactive object is listed at once, but gets OnCreate only when the object
// first becomes active.
void Scene::OnAttached(Component& component) {
    if (dynamic_cast<Transform*>(&component)) return;  // transforms have no hooks
    live_.push_back(&component);
    if (component.object_->ActiveInHierarchy()) Activate(component);
}

// OnCreate runs once, even for a disabled component. The enable conditions are tested after it
// because that hook may itself disable the component or deactivate the object.
void Scene::Activate(Component& c) {
    if (!c.created_) {
        c.created_ = true;
        c.OnCreate();
    }
    if (c.enabled_ && !c.enableDelivered_ && c.object_->ActiveInHierarchy()) {
        // Set before the hook runs, so a nested Activate does not deliver OnEnable twice.
        c.enableDelivered_ = true;
        if (!c.started_) pendingStart_.push_back(&c);
        c.OnEnable();
    }
}

// OnDisable is paired with a delivered OnEnable: a component that never got one, or already got
// its OnDisable, is skipped.
void Scene::Deactivate(Component& c) {
    if (!c.enableDelivered_) return;
    c.enableDelivered_ = false;
    routines_.StopAll(c);
    c.OnDisable();
}

// Recomputes the cached flag from the object's own flag, its template status and its parent's
// cached flag, then passes a change down. When the result is unchanged the walk stops, since the
// children depend on this object only through that flag. Parents are therefore handled before
// their children.
void Scene::RefreshActive(SceneObject& object) {
    Transform* parent = object.transform_->Parent();
    bool active = object.activeSelf_ && !object.IsTemplate() && (!parent || parent->GetObject().activeInHierarchy_);
    if (active == object.activeInHierarchy_) return;
    // Must be stored before the hooks, because Activate checks it before delivering OnEnable.
    object.activeInHierarchy_ = active;
    // Hooks may add components or children: walk by index, re-reading sizes.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (&c == object.transform_) continue;
        if (active)
            Activate(c);
        else
            Deactivate(c);
        if (object.activeInHierarchy_ != active) return;  // a hook flipped it back
    }
    // Works on a copy, since hooks in the recursion may change the child list.
    std::vector<Transform*> children = object.transform_->Children();
    for (Transform* child : children) RefreshActive(child->GetObject());
}

void Scene::RunStarts() {
    // Components enabled by an OnStart get their own OnStart in this same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        // Disabling and re-enabling before the first start queues a component twice; started_
        // makes the second entry a no-op. One that is disabled now stays queued and starts after
        // it is enabled again.
        if (c->started_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        c->OnStart();
    }
    std::erase_if(pendingStart_, [](Component* c) { return c->started_; });
}

template <class F>
void Scene::ForEachLive(F&& f) {
    // Components added during the pass wait for the next frame.
    std::size_t count = live_.size();
    // Outside FlushDestroyed live_ only grows or gets null slots, so indexes below count stay
    // valid while hooks create and destroy components.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (c && c->started_ && c->enableDelivered_) f(*c);
    }
}

void Scene::RunFixedUpdates() {
    ForEachLive([](Component& c) { c.OnFixedUpdate(); });
}

void Scene::RunUpdates() {
    ForEachLive([](Component& c) { c.OnUpdate(); });
}

void Scene::RunLateUpdates() {
    ForEachLive([](Component& c) { c.OnLateUpdate(); });
}

// Reaches each component that has had OnCreate, including disabled ones and those not yet started.
void Scene::BroadcastAppPause(bool paused) {
    std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (live_[i] && live_[i]->created_) live_[i]->OnAppPause(paused);
}

void Scene::BroadcastAppFocus(bool focused) {
    std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (live_[i] && live_[i]->created_) live_[i]->OnAppFocus(focused);
}

// Queues a handle, not a pointer: if the object is queued twice or destroyed earlier, the handle
// yields null at the flush and is skipped.
void Scene::Destroy(SceneObject& object) { destroyObjects_.emplace_back(object); }

void Scene::Destroy(Component& component) {
    if (&component == component.object_->transform_) {
        return;  // a transform lives and dies with its object
    }
    component.destroyQueued_ = true;
    destroyComponents_.emplace_back(component);
}

void Scene::FlushDestroyed() {
    // OnDestroy hooks may queue more; run until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The queue is moved out first, because hooks may append to it during the loop and
        // invalidate its iterators.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components)
            if (Component* c = ref.Get()) DestroyImmediate(*c);
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects)
            if (SceneObject* o = ref.Get()) DestroyImmediate(*o);
    }
    if (liveHasHoles_) {
        std::erase(live_, nullptr);
        liveHasHoles_ = false;
    }
}

void Scene::RemoveComponent(Component& c) {
    auto it = std::find(live_.begin(), live_.end(), &c);
    if (it != live_.end()) {
        *it = nullptr;
        liveHasHoles_ = true;
    }
    std::erase(pendingStart_, &c);
    // Needed although Deactivate also stops routines: it returns early for a component with no
    // delivered OnEnable.
    routines_.StopAll(c);
    c.ExpireHandles();
}

// OnDestroy is sent only if OnCreate was. The component is freed by the final erase, so nothing
// may touch c after it.
void Scene::DestroyImmediate(Component& c) {
    if (&c == c.object_->transform_) return;
    Deactivate(c);
    if (c.created_) c.OnDestroy();
    RemoveComponent(c);
    auto& list = c.object_->components_;
    // Searched after the hooks, which may have changed the list.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

// Runs hooks for children before their parent and frees nothing. Expiring the handles marks each
// object for the sweep in DestroyImmediate.
void Scene::DestroyTree(SceneObject& object) {
    std::vector<Transform*> children = object.transform_->Children();
    for (Transform* child : children) DestroyTree(child->GetObject());
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (&c == object.transform_) continue;
        Deactivate(c);
        if (c.created_) c.OnDestroy();
        RemoveComponent(c);
    }
    object.ExpireHandles();
    // The loop skips the transform, so its handles are expired separately.
    object.transform_->ExpireHandles();
}

void Scene::DestroyImmediate(SceneObject& object) {
    if (!object.Token().lock()) return;  // already on its way out
    // Unlinks the root from its parent, which survives and would otherwise keep a pointer to a
    // freed transform. Links inside the subtree need no such care, as both ends go together.
    object.transform_->DetachFromParent();
    DestroyTree(object);
    // Free the whole subtree: every object whose handles are now expired.
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->Token().expired(); });
}

// For "Canvas/Home/Play" the root name is "Canvas" and the transform searches for "Home/Play". If
// one active root of that name lacks the path, the next one is tried.
SceneObject* Scene::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->transform_->Parent() || o->Name() != rootName || !o->ActiveInHierarchy()) continue;
        if (slash == std::string_view::npos) return o.get();
        Transform* t = o->transform_->Find(path.substr(slash + 1));
        if (t && t->GetObject().ActiveInHierarchy()) return &t->GetObject();
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (const auto& o : objects_)
        if (o->ActiveInHierarchy() && o->CompareTag(tag)) found.push_back(o.get());
    return found;
}

// Includes inactive objects. The result is a separate list, so Unload can destroy objects while
// walking it.
std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> roots;
    for (const auto& o : objects_)
        if (!o->transform_->Parent() && !o->templateRoot_) roots.push_back(o.get());
    return roots;
}

SceneObject& Scene::CloneTree(const SceneObject& original, Transform* parent, CloneContext& ctx) {
    // Copying through the stored cloner keeps a Transform subclass intact; it is handed on so that
    // the copy can be cloned too.
    Component::Cloner cloneTransform = original.transform_->cloner_;
    auto transform = std::unique_ptr<Transform>(static_cast<Transform*>(cloneTransform(*original.transform_).release()));
    transform->cloner_ = cloneTransform;
    // Only the top of the copy has no parent here, so it alone is marked as a template root.
    SceneObject& copy = NewObject(original.name_, std::move(transform), parent, parent == nullptr);
    copy.activeSelf_ = original.activeSelf_;
    copy.layer_ = original.layer_;
    copy.tag_ = original.tag_;
    // Records each original with its copy, which RetargetAll needs to point handles at the new
    // tree.
    ctx.Map(&original, &copy);
    ctx.Map(original.transform_, copy.transform_);
    for (const auto& c : original.components_) {
        if (c.get() == original.transform_) continue;
        if (!c->cloner_) continue;  // not copyable: left out of the copy
        std::unique_ptr<Component> clone = c->cloner_(*c);
        clone->cloner_ = c->cloner_;
        clone->object_ = &copy;
        ctx.Map(c.get(), clone.get());
        // Added directly, so live_ does not hold the clone until RegisterTree runs.
        copy.components_.push_back(std::move(clone));
    }
    for (Transform* child : original.transform_->Children()) CloneTree(child->GetObject(), copy.transform_, ctx);
    return copy;
}

SceneObject& Scene::Instantiate(const SceneObject& original, Transform* parent) {
    return InstantiateTree(original, parent, nullptr, nullptr);
}

SceneObject& Scene::Instantiate(const SceneObject& original, Vec3 position, Quat rotation, Transform* parent) {
    return InstantiateTree(original, parent, &position, &rotation);
}

SceneObject& Scene::InstantiateTree(const SceneObject& original, Transform* parent, const Vec3* position,
                                    const Quat* rotation) {
    SceneObject* root;
    {
        // The copy is built as a template, so no hook runs before its handles are remapped.
        CloneContext ctx;
        root = &CloneTree(original, nullptr, ctx);
        ctx.RetargetAll();
    }
    root->name_ = original.name_ + "(Clone)";
    root->templateRoot_ = false;
    // The parent is linked after copying, so an object instantiated beneath itself does not have
    // its own copy copied again.
    if (parent) {
        root->transform_->parent_ = parent;
        parent->children_.push_back(root->transform_);
    }
    // These setters take world values, so the parent must already be linked.
    if (position) root->transform_->SetPosition(*position);
    if (rotation) root->transform_->SetRotation(*rotation);
    // Must come before RefreshActive: a component added by a hook is listed by OnAttached, and
    // registering afterwards would list it twice.
    RegisterTree(*root);
    RefreshActive(*root);
    return *root;
}

void Scene::RegisterTree(SceneObject& object) {
    for (auto& c : object.components_)
        if (c.get() != object.transform_) live_.push_back(c.get());
    for (Transform* child : object.transform_->Children()) RegisterTree(child->GetObject());
}

}  // namespace engine

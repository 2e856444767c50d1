#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/object.h"
#include "engine/scene/clone_context.h"

namespace engine {

// Non-owning handle to a scene object or component. Reads empty once the
// target is destroyed. Handles copied while a template is being instanced are
// redirected to the copies of their targets.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    Ref(T& target) { Assign(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) { Assign(other.Get()); }

    Ref(const Ref& other) : target_(other.target_), token_(other.token_) { CloneContext::Track(this); }
    ~Ref() { CloneContext::Untrack(this); }
    Ref& operator=(const Ref& other) {
        target_ = other.target_;
        token_ = other.token_;
        return *this;
    }
    Ref& operator=(T* target) {
        Assign(target);
        return *this;
    }

    T* Get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

    // Used by instancing: points this handle at the copy of its target.
    void Retarget(const CloneContext& ctx) {
        if (Object* copy = ctx.CopyOf(target_)) Assign(static_cast<T*>(copy));
    }

private:
    void Assign(T* target) {
        target_ = target;
        token_ = target ? static_cast<const Object*>(target)->Token() : std::weak_ptr<const void>{};
    }

    T* target_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace engine

#pragma once

#include <functional>
#include <unordered_map>

namespace engine {

class Object;

// Active while a template is being deep-copied: records every handle copied so
// that, once the whole tree exists, handles into the template can be pointed
// at the matching copies.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    void Map(const Object* original, Object* copy) { copies_[original] = copy; }
    Object* CopyOf(const Object* original) const {
        auto it = copies_.find(original);
        return it == copies_.end() ? nullptr : it->second;
    }
    // Points every handle copied during this context at the copies.
    void RetargetAll();

    template <class R>
    static void Track(R* ref) {
        if (current_) current_->retargets_[ref] = [ref](const CloneContext& ctx) { ref->Retarget(ctx); };
    }
    // A handle that dies before the copy is complete must not be retargeted.
    static void Untrack(const void* ref) {
        if (current_) current_->retargets_.erase(ref);
    }

private:
    static thread_local CloneContext* current_;
    CloneContext* previous_;
    std::unordered_map<const Object*, Object*> copies_;
    std::unordered_map<const void*, std::function<void(const CloneContext&)>> retargets_;
};

}  // namespace engine

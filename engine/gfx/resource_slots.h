#pragma once

#include <memory>
#include <unordered_map>

namespace engine {

// GPU objects kept per engine resource (a Mesh, a Texture), keyed by its
// address but tied to its lifetime: a slot whose resource is gone is released
// by Collect, and a new resource at a freed one's address gets a fresh slot.
template <class Resource, class Gpu>
class ResourceSlots {
public:
    // The slot of the resource; fresh is true when it holds nothing yet.
    template <class Release>
    Gpu& Slot(const std::shared_ptr<Resource>& resource, Release release, bool& fresh) {
        auto [it, inserted] = slots_.try_emplace(resource.get());
        Entry& entry = it->second;
        const bool sameOwner = !entry.owner.owner_before(resource) && !resource.owner_before(entry.owner);
        fresh = inserted || !sameOwner;
        if (fresh) {
            if (!inserted) release(entry.gpu);
            entry.owner = resource;
            entry.gpu = Gpu{};
        }
        return entry.gpu;
    }

    template <class Release>
    void Collect(Release release) {
        for (auto it = slots_.begin(); it != slots_.end();) {
            if (it->second.owner.expired()) {
                release(it->second.gpu);
                it = slots_.erase(it);
            } else {
                ++it;
            }
        }
    }

    template <class Release>
    void ReleaseAll(Release release) {
        for (auto& [key, entry] : slots_) release(entry.gpu);
        slots_.clear();
    }

    std::size_t Size() const { return slots_.size(); }

private:
    struct Entry {
        std::weak_ptr<Resource> owner;
        Gpu gpu;
    };
    std::unordered_map<const Resource*, Entry> slots_;
};

}  // namespace engine

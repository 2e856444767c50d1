#pragma once

// Internal: which colliders are inside which triggers, step to step.

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class PhysicsWorldImpl;

class TriggerTracker {
public:
    // Compares the overlaps after this step with the last ones and calls
    // OnTriggerExit on both objects of every pair that came apart.
    void DeliverExits(PhysicsWorldImpl& world);

private:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;  // body ids, lower first
    std::vector<Pair> inside_;  // sorted
};

}  // namespace engine

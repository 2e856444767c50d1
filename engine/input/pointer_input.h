#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vec.h"

namespace engine {

// One pointer change, from a mouse button, a finger, or a test or bot tapping
// at a screen point. Positions are pixels from the lower left of the screen.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    int pointerId = 0;  // mouse: 0; touch: finger id + 1
    Vec2 position;
};

// The queue every pointer source feeds and the UI event system drains once
// per frame, so real input and synthetic taps take the same path.
class PointerInput {
public:
    static void Push(const PointerEvent& event) { queue_.push_back(event); }
    // A whole tap at a point: down then up in the same frame.
    static void Tap(Vec2 position) {
        Push({PointerEvent::Kind::Down, 0, position});
        Push({PointerEvent::Kind::Up, 0, position});
    }
    // Hands over the events queued since the last call.
    static std::vector<PointerEvent> Drain() {
        std::vector<PointerEvent> events;
        events.swap(queue_);
        return events;
    }
    static bool Pending() { return !queue_.empty(); }

private:
    static inline std::vector<PointerEvent> queue_;
};

}  // namespace engine

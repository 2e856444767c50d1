#pragma once

#include <vector>

#include "engine/analytics/event_queue.h"

namespace engine {

// While one lives, every event queued (by any sink, in any queue) is also
// kept here, so that a test can see what was sent after the queue has
// delivered it. The newest capture is the current one.
class EventCapture {
public:
    EventCapture();
    ~EventCapture();
    EventCapture(const EventCapture&) = delete;
    EventCapture& operator=(const EventCapture&) = delete;

    // Null when none lives.
    static EventCapture* Current();
    // Called by the queue for each event it has kept.
    static void Note(const QueuedEvent& event);

    const std::vector<QueuedEvent>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    std::vector<QueuedEvent> events_;
    EventCapture* previous_ = nullptr;
};

}  // namespace engine

#include "engine/analytics/event_capture.h"

namespace engine {

namespace {

EventCapture*& Newest() {
    static EventCapture* capture = nullptr;
    return capture;
}

}  // namespace

EventCapture::EventCapture() : previous_(Newest()) { Newest() = this; }

EventCapture::~EventCapture() { Newest() = previous_; }

EventCapture* EventCapture::Current() { return Newest(); }

void EventCapture::Note(const QueuedEvent& event) {
    if (EventCapture* capture = Newest()) capture->events_.push_back(event);
}

}  // namespace engine

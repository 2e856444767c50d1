/*
 * Components that turn pointer callbacks into log lines for tests to compare. A test points the
 * log at its own vector before events arrive, and several recorders may share it, which keeps
 * their events in one sequence.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_events.h"

namespace engine::testing_ui {

// Writes "<event>:<object name>" for every pointer event it gets.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    // Not owned, and written through without a null test, so it must be set first and outlive the
    // recorder's last event.
    std::vector<std::string>* log = nullptr;
    // Copies of this recorder's own events, so their indices match the log's only while no one
    // else writes there.
    std::vector<PointerEventData> events;

    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(const PointerEventData& e) override { Note("begin", e); }
    void OnDrag(const PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(const PointerEventData& e) override { Note("end", e); }

private:
    void Note(const char* what, const PointerEventData& e) {
        log->push_back(std::string(what) + ":" + Name());
        events.push_back(e);
    }
};

// Only clicks, for bubbling checks.
class ClickRecorder : public Component, public IPointerClickHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerClick(const PointerEventData&) override { log->push_back("click:" + Name()); }
};

}  // namespace engine::testing_ui

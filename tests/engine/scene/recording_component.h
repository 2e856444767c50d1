/*
 * Test component that turns the hooks it receives into "label:hook" strings, such as "a:update",
 * so that a test can compare a whole sequence at once. Several recorders may share one log, which
 * then shows their relative order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

// Writes every hook it receives, tagged with its label, into a shared log.
class Recorder : public engine::Component {
public:
    Recorder() = default;
    Recorder(std::vector<std::string>* log, std::string label) : log_(log), label_(std::move(label)) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppFocus(bool focused) override { Note(focused ? "focus" : "blur"); }

private:
    void Note(const char* what) {
        // A default-built Recorder has no log and stays silent.
        if (log_) log_->push_back(label_ + ":" + what);
    }
    // Not owned: it must outlive the component, because teardown hooks still write here.
    std::vector<std::string>* log_ = nullptr;
    std::string label_;
};

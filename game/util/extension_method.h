#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace game {

// Delayed calls and small object helpers shared by every screen.
struct ExtensionMethod {
    // Waits timer seconds of real time, then runs the action if there is one.
    static engine::Routine InvokeMethord(float timer, std::function<void()> action);
    // Runs InvokeMethord on mono: the action is dropped if mono is disabled
    // or destroyed before the delay ends.
    static void MyInvoke(engine::Component& mono, float timer, std::function<void()> action);
    // Destroyed at the end of the frame.
    static void DestorySelf(engine::SceneObject& go);
};

}  // namespace game

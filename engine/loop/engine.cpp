/*
 * Steps one scene and its registered systems through a frame in a fixed order, and passes pause
 * and focus changes to both. A global pointer marks the one live engine: the constructor sets it
 * and the game time before it builds the scene, and the destructor clears them after the scene is
 * gone.
 */
#include "engine/loop/engine.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(const Clock* clock) : clock_(clock ? clock : &systemClock_) {
    assert(!g_current && "one engine at a time");
    g_current = this;
    time_.SetWallClock(clock_);
    SetGameTime(&time_);
    scene_ = std::make_unique<Scene>();
}

Engine::~Engine() {
    scene_->Unload();  // components' OnDestroy may still read the time and the scene
    scene_.reset();
    SetGameTime(nullptr);
    g_current = nullptr;
}

Engine& Engine::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

// Systems are held as bare pointers, so one that goes before the engine must be taken out first.
void Engine::RemoveSystem(EngineSystem& system) { std::erase(systems_, &system); }

void Engine::SetAppPaused(bool paused) {
    scene_->BroadcastAppPause(paused);
    for (EngineSystem* system : systems_) system->AppPaused(paused);
}

void Engine::SetAppFocused(bool focused) {
    scene_->BroadcastAppFocus(focused);
    for (EngineSystem* system : systems_) system->AppFocused(focused);
}

void Engine::ResetScene() {
    scene_->Unload();
    scene_.reset();
    scene_ = std::make_unique<Scene>();
}

void Engine::RunFrame(double realDelta) {
    // With 0 steps the fixed loop is skipped, while updates and rendering still run once.
    int steps = time_.BeginFrame(realDelta);
    for (EngineSystem* s : systems_) s->BeginFrame();
    scene_->RunStarts();
    for (int i = 0; i < steps; ++i) {
        time_.SetInFixedStep(true);
        scene_->RunFixedUpdates();
        for (EngineSystem* s : systems_) s->PhysicsStep(time_.FixedDeltaTime());
        for (EngineSystem* s : systems_) s->AfterPhysicsStep();
        time_.SetInFixedStep(false);
    }
    scene_->RunUpdates();
    scene_->RunRoutines();
    for (EngineSystem* s : systems_) s->Animate();
    scene_->RunLateUpdates();
    for (EngineSystem* s : systems_) s->Render();
    scene_->FlushDestroyed();
}

}  // namespace engine

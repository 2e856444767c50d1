#pragma once

#include <memory>
#include <vector>

#include "engine/loop/engine_system.h"
#include "engine/loop/termination_signals.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/time_state.h"

namespace engine {

// Runs frames over one scene:
//  (0) systems' BeginFrame (network results are handed out);
//  (1) OnStart of components created since the last frame;
//  (2) as many fixed 0.02 s steps as scaled time allows (OnFixedUpdate, the
//      physics world, trigger events), at most 0.333 s of them;
//  (3) OnUpdate; (4) routines resume; (5) animation systems (tweens);
//  (6) OnLateUpdate; (7) render; (8) objects destroyed in the frame go.
// While an Engine lives it is the current one (GameTime() and friends).
class Engine {
public:
    explicit Engine(const Clock* clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Scene& GetScene() { return *scene_; }
    // Destroys every object of the scene (their OnDisable and OnDestroy run)
    // and starts an empty one; owners of systems call it before the systems go.
    void ResetScene();
    TimeState& Time() { return time_; }
    const Clock& GetClock() const { return *clock_; }

    // Systems are driven in the order they were added; the engine does not own them.
    void AddSystem(EngineSystem& system) { systems_.push_back(&system); }
    void RemoveSystem(EngineSystem& system);

    // One frame that lasted realDelta seconds of real time.
    void RunFrame(double realDelta);
    // The app went to the background or came back, lost or gained focus: the
    // scene's components hear it first, then the systems.
    void SetAppPaused(bool paused);
    void SetAppFocused(bool focused);

    void RequestQuit() { quitRequested_ = true; }
    // Asked by the game, or by a termination signal (termination_signals.h).
    bool QuitRequested() const { return quitRequested_ || TerminationSignal() != 0; }

private:
    SystemClock systemClock_;
    const Clock* clock_;
    TimeState time_;
    std::vector<EngineSystem*> systems_;
    std::unique_ptr<Scene> scene_;
    bool quitRequested_ = false;
};

}  // namespace engine

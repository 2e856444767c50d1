#pragma once

#include "engine/audio/audio_system.h"
#include "engine/loop/engine.h"
#include "engine/net/http_client.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween_runner.h"

namespace engine {

// The engine with the systems every game run needs, added in frame order:
// the HTTP client's deliveries, physics steps, tweens, then audio. The app adds a renderer on top; tests use
// it as it is, headless and silent.
class Runtime {
public:
    explicit Runtime(const Clock* clock = nullptr, AudioOutput audio = AudioOutput::Silent);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Engine& GetEngine() { return engine_; }
    Scene& GetScene() { return engine_.GetScene(); }
    PhysicsWorld& Physics() { return physics_; }
    AudioSystem& Audio() { return audio_; }
    HttpClient& Http() { return http_; }

private:
    Engine engine_;
    HttpClient http_;
    PhysicsWorld physics_;
    TweenRunner tweens_;
    AudioSystem audio_;
};

}  // namespace engine

#pragma once

#include "engine/ads/ad_mediation.h"
#include "engine/analytics/event_delivery.h"
#include "engine/audio/audio_system.h"
#include "engine/loop/engine.h"
#include "engine/net/http_client.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/local_notifications.h"
#include "engine/tween/tween_runner.h"

namespace engine {

// The engine with the systems every game run needs, added in frame order:
// the HTTP client's deliveries, the event uploads, the local notifications,
// physics steps, tweens, audio, then the ad mediation (whose network steps
// after the HTTP deliveries and whose callbacks come after the tweens). The
// app adds a renderer on top; tests use it as it is, headless and silent.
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
    AdMediation& Ads() { return ads_; }
    EventDelivery& Events() { return events_; }

private:
    Engine engine_;
    HttpClient http_;
    EventDelivery events_{engine_, http_};
    NotificationSystem notifications_{engine_};
    PhysicsWorld physics_;
    TweenRunner tweens_;
    AudioSystem audio_;
    AdMediation ads_;
};

}  // namespace engine

#include "engine/runtime/runtime.h"

namespace engine {

Runtime::Runtime(const Clock* clock, AudioOutput audio)
    : engine_(clock), physics_(engine_), tweens_(engine_), audio_(audio) {
    engine_.AddSystem(http_);
    engine_.AddSystem(events_);
    engine_.AddSystem(notifications_);
    engine_.AddSystem(audio_);
    engine_.AddSystem(ads_);
}

Runtime::~Runtime() {
    // The scene goes first, while the systems its components talk to still exist.
    engine_.ResetScene();
    // Nothing is left to receive what is still on its way.
    http_.CancelAll();
    engine_.RemoveSystem(ads_);
    engine_.RemoveSystem(audio_);
    engine_.RemoveSystem(notifications_);
    engine_.RemoveSystem(events_);
    engine_.RemoveSystem(http_);
}

}  // namespace engine

// Neither desktops nor browsers have an advertising id.
#include "engine/platform/advertising_id.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {

namespace {

Routine AnswerNextFrame(AdvertisingIdHandler handler) {
    co_await NextFrame();
    handler("", false, "no advertising id on this platform");
}

}  // namespace

void RequestAdvertisingId(Component& owner, AdvertisingIdHandler handler) {
    owner.StartRoutine(AnswerNextFrame(std::move(handler)));
}

}  // namespace engine

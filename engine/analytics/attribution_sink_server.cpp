// The attribution service's events on the desktop: the game's own server,
// reached through the event queue in the data folder.
#include <nlohmann/json.hpp>

#include "engine/analytics/attribution_sink.h"
#include "engine/analytics/event_queue.h"
#include "engine/analytics/queued_event_time.h"
#include "engine/platform/device_identity.h"

namespace engine {

void AttributionSendEvent(std::string_view name, const std::map<std::string, std::string>& values) {
    const nlohmann::json params(values);
    EventQueue::Current().Append("attribution", name,
                                 params.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), EventTimeMs());
}

// The service knows the install by the identifier the desktop keeps for it.
std::string AttributionDeviceId() { return UniqueDeviceIdentifier(); }

}  // namespace engine

#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The install-attribution service's side of events: each event with its
// text values, and the id the service knows this install by. The desktop's
// sends to the game's server through the event queue.
void AttributionSendEvent(std::string_view name, const std::map<std::string, std::string>& values);
std::string AttributionDeviceId();

}  // namespace engine

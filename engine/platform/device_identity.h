#pragma once

#include <string>

namespace engine {

// This installation's unique device identifier: made once, on the first
// launch, and the same on every launch after (desktop: kept in the data
// folder as "device_id"). Never empty.
std::string UniqueDeviceIdentifier();

}  // namespace engine

#pragma once

#include <string>

namespace game {

// The device's model name as the platform reports it.
std::string DeviceModel();

}  // namespace game

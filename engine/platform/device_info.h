#pragma once

#include <string>

namespace engine {

// The running platform's name as the engine knows it: "Linux", "Windows",
// "Mac OS X", "Android", "iOS", "Emscripten".
std::string OperatingSystemName();

// The machine's maker and model where the platform tells it, else a
// generic "Desktop".
std::string DeviceModel();

// A fresh random identifier (32 lower-case hex digits) for a caller to store
// once as this installation's device id; every call gives a new one.
std::string NewDeviceIdentifier();

}  // namespace engine

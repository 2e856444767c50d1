// Device facts on the desktop: the platform name from SDL, the model from
// the firmware tables Linux exposes.
#include <SDL.h>

#include <fstream>
#include <string_view>

#include "engine/platform/device_info.h"

namespace engine {
namespace {

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    const auto end = line.find_last_not_of(" \t\r");
    return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}

}  // namespace

std::string OperatingSystemName() { return SDL_GetPlatform(); }

std::string DeviceModel() {
    const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (product.empty()) return "Desktop";
    if (vendor.empty() || product.rfind(vendor, 0) == 0) return product;
    return vendor + " " + product;
}

}  // namespace engine

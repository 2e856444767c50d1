/*
 * Builds a 32-digit hex string from four 32-bit words drawn from the system's random source.
 */
#include <cstdint>
#include <random>

#include "engine/platform/device_info.h"

namespace engine {

std::string NewDeviceIdentifier() {
    std::random_device entropy;
    constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int word = 0; word < 4; ++word) {
        const std::uint32_t bits = entropy();
        // Lowest digit first: 0x1A comes out as "a1000000".
        for (int nibble = 0; nibble < 8; ++nibble) id.push_back(kHex[(bits >> (nibble * 4)) & 0xF]);
    }
    return id;
}

}  // namespace engine

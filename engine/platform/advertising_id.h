#pragma once

#include <functional>
#include <string>

namespace engine {

class Component;

// Asks the platform for the advertising id; the answer (id, whether tracking
// is allowed, an error text) comes a frame later through the owner's
// routines, dropped if the owner goes first. Desktops and browsers have none: the id
// is empty.
using AdvertisingIdHandler = std::function<void(const std::string& advertisingId, bool trackingEnabled,
                                                const std::string& error)>;
void RequestAdvertisingId(Component& owner, AdvertisingIdHandler handler);

}  // namespace engine

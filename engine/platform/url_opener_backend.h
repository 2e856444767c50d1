#pragma once

#include <string>

namespace engine {

// Hands a checked link to the platform; false when it could not.
bool OpenUrlOnPlatform(const std::string& url);

}  // namespace engine

#pragma once

#include <filesystem>
#include <string>

namespace game::content {

// The "rotationConfig" resource: one line per pickable model (the item
// models and the prop models), "{n:NAME,x:X,y:Y,z:Z}", whole degrees.
inline constexpr const char* kRotationConfigFile = "rotationConfig.txt";

// The resource's text as the model tables give it.
std::string RotationConfigText();

// Writes RotationConfigText() into the folder, atomically; false on failure.
bool WriteRotationConfig(const std::filesystem::path& assetsDir);

}  // namespace game::content

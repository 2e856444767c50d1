#pragma once

#include <string>
#include <typeinfo>

namespace game {

// The type's own name without namespaces: "AudioManager" for game::AudioManager.
std::string UnqualifiedTypeName(const std::type_info& type);

}  // namespace game

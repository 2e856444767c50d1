#pragma once

#include <string>
#include <vector>

namespace engine {

// The user's preferred locales, most wanted first ("ja_JP", "en"); may be empty.
std::vector<std::string> PreferredLocales();

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

namespace game {

// The template name of an instance: every "(Clone)" removed.
std::string WithoutCloneSuffix(std::string_view name);

// Digits and letters ("number…", "Text…"), which early levels hold back.
bool IsTextLike(std::string_view modelName);

}  // namespace game

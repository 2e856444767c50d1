#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// A relative path that stays inside whatever folder it is joined to: not empty,
// not absolute, no ".." part, no NUL byte. Anything else gives nothing.
std::optional<std::filesystem::path> ContainedRelativePath(std::string_view name);

}  // namespace engine

#pragma once

#include <filesystem>

namespace engine {

// The folder holding the running program; empty if it cannot be told.
std::filesystem::path ExecutableDir();

}  // namespace engine

#include "engine/store/executable_dir.h"

namespace engine {

// The web bundle's files are packed at the root of the page's file system
// (assets/ beside the program, as an installed game has them).
std::filesystem::path ExecutableDir() { return "/"; }

}  // namespace engine

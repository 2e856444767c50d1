/*
 * Asks the kernel, through the /proc link to this process's program file, where the program lives.
 */
#include <system_error>

#include "engine/store/executable_dir.h"

namespace engine {

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace engine

#pragma once

#include <cstdlib>
#include <filesystem>

namespace web_test {

// Where ./web put the bundle, or PM_WEB_BUNDLE.
inline std::filesystem::path BundleDir() {
    const char* dir = std::getenv("PM_WEB_BUNDLE");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(PM_WEB_BUNDLE_DEFAULT);
}

}  // namespace web_test

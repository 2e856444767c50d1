#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "server/content_folder.h"

namespace server {

// What every route group may use.
struct ServerContext {
    ContentFolder content;
    std::filesystem::path dataDir;  // what the server stores, created at start
    ContentFolder webBundle;        // the web game's files, when ./web has built them
    std::string leaderboardStore = "sqlite";  // see ServerOptions
    // Now, in Unix milliseconds: the system's, a test's own in tests.
    std::function<std::int64_t()> nowMs = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
};

}  // namespace server

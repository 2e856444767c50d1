#pragma once

#include <filesystem>

#include "server/content_folder.h"

namespace server {

// What every route group may use.
struct ServerContext {
    ContentFolder content;
    std::filesystem::path dataDir;  // what the server stores, created at start
    ContentFolder webBundle;        // the web game's files, when ./web has built them
};

}  // namespace server

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace server {

// The port the server and the game's default settings agree on.
inline constexpr int kDefaultPort = 8460;

struct ServerOptions {
    std::filesystem::path content;  // empty: the project's own content
    std::filesystem::path dataDir;  // empty: the per-user server folder
    std::filesystem::path webBundle;  // empty: the web bundle ./web builds beside the assets
    std::string host = "127.0.0.1";
    int port = kDefaultPort;  // 0: any free port (printed at start)
    // Where the leaderboard lives: "sqlite" (a file in the data folder) or
    // "redis://HOST:PORT" (shared by several servers).
    std::string leaderboardStore = "sqlite";
    bool help = false;
};

struct ServerArgsParse {
    ServerOptions options;
    std::optional<std::string> error;
};

ServerArgsParse ParseServerArgs(const std::vector<std::string>& args);
std::string ServerUsage();

// Fills in the folders the command line left empty: the content shipped
// with the game (its assets' "remote" folder),
// $XDG_DATA_HOME/pairmatch-server (or ~/.local/share/pairmatch-server) and
// the web bundle of the source tree (build/web/bundle beside assets/).
ServerOptions WithDefaultFolders(ServerOptions options);

}  // namespace server

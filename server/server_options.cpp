/*
 * Turns the command line into options in two separate steps. ParseServerArgs reads the arguments
 * without touching the file system or the environment and reports the first mistake as text.
 * WithDefaultFolders then fills the folders that are still empty from the resource root and the
 * environment.
 */
#include "server/server_options.h"

#include <charconv>
#include <cstdlib>

#include "engine/store/resources.h"

namespace server {

std::string ServerUsage() {
    return "usage: pairmatch-server [options]\n"
           "  --content DIR   folder of the configuration and level tables (default: the game's own)\n"
           "  --data-dir DIR  folder for what the server stores (default: ~/.local/share/pairmatch-server)\n"
           "  --web DIR       the web game's bundle, served at / (default: build/web/bundle, made by ./web)\n"
           "  --host HOST     address to listen on (default 127.0.0.1)\n"
           "  --port N        port to listen on (default " + std::to_string(kDefaultPort) + "; 0: any free port)\n"
           "  --leaderboard-store sqlite|redis://HOST:PORT\n"
           "                  where the leaderboard is kept (default sqlite, in the data folder; Redis for\n"
           "                  several servers behind one address)\n"
           "  --help          show this text\n";
}

// Stops at the first error. When an option is repeated the last value wins. --help does not end
// the loop, so a mistake after it is still reported.
ServerArgsParse ParseServerArgs(const std::vector<std::string>& args) {
    ServerArgsParse result;
    ServerOptions& o = result.options;
    for (std::size_t i = 0; i < args.size() && !result.error; ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        // Tested before the value is looked for, so a misspelt last option is reported as unknown
        // and not as lacking a value.
        if (arg != "--content" && arg != "--data-dir" && arg != "--web" && arg != "--host" && arg != "--port" &&
            arg != "--leaderboard-store") {
            result.error = "unknown option '" + arg + "'";
            break;
        }
        // An empty value counts as missing, which keeps empty folders free to mean "not given" in
        // WithDefaultFolders.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            result.error = arg + " needs a value";
            break;
        }
        // Advances the loop past the value, so it is not read as an option of its own.
        const std::string& value = args[++i];
        if (arg == "--content") {
            o.content = value;
        } else if (arg == "--data-dir") {
            o.dataDir = value;
        } else if (arg == "--web") {
            o.webBundle = value;
        } else if (arg == "--host") {
            o.host = value;
        } else if (arg == "--leaderboard-store") {
            // rfind from position 0 tests for the prefix alone; host and port are not taken apart
            // here.
            if (value != "sqlite" && value.rfind("redis://", 0) != 0)
                result.error = "--leaderboard-store takes sqlite or redis://HOST:PORT, not '" + value + "'";
            else
                o.leaderboardStore = value;
        } else {
            // What is left is --port. The end pointer must reach the end of the text: "80x" parses
            // as 80 but stops early and is refused. "70000" fails the range, and a number too
            // large for int sets ec.
            int port = -1;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (ec != std::errc{} || end != value.data() + value.size() || port < 0 || port > 65535)
                result.error = "--port takes a number from 0 to 65535, not '" + value + "'";
            else
                o.port = port;
        }
    }
    return result;
}

// Fills empty fields and leaves given ones alone. The bundle is looked for beside the resource
// root: a root of /game/assets gives /game/build/web/bundle.
ServerOptions WithDefaultFolders(ServerOptions options) {
    if (options.content.empty()) options.content = engine::Resources::Root() / "remote";
    if (options.webBundle.empty()) options.webBundle = engine::Resources::Root().parent_path() / "build" / "web" / "bundle";
    if (options.dataDir.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // An empty variable is treated like an unset one. XDG_DATA_HOME comes first, then HOME:
        // with HOME=/home/me the folder is /home/me/.local/share/pairmatch-server. With neither,
        // it is relative to the working directory.
        if (xdg && *xdg)
            options.dataDir = std::filesystem::path(xdg) / "pairmatch-server";
        else if (home && *home)
            options.dataDir = std::filesystem::path(home) / ".local/share/pairmatch-server";
        else
            options.dataDir = "pairmatch-server-data";
    }
    return options;
}

}  // namespace server

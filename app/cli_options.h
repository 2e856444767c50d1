#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks of the game.
struct CliOptions {
    bool headless = false;
    int frames = -1;  // -1: until the game quits
    std::uint64_t seed = 1;
    std::string dataDir;
    bool verbose = false;  // information lines in the log
    bool autoplay = false;  // the bot plays
    int levels = 10;        // levels the bot plays
    double pace = 1.0;      // seconds between the bot's taps
    bool help = false;
};

struct CliParse {
    CliOptions options;
    std::optional<std::string> error;  // set when the arguments are unusable
};

CliParse ParseCli(const std::vector<std::string>& args);
std::string CliUsage();

}  // namespace app

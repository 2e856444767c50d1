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
    std::string screenshot;  // PNG written after `frames` frames, then the game ends
    int fps = 60;            // frame-rate cap of the window: 60, or 30 to spare batteries
    std::optional<float> pictureScale;  // stored as the play picture's resolution scale
    bool listModels = false;  // print the item model table and stop
    bool autoplay = false;  // the bot plays
    int levels = 10;        // levels the bot plays
    double pace = 1.0;      // seconds between the oracle's taps
    std::string player = "oracle";  // the bot's player: "oracle", "human" or "slower" (the modelled people)
    int startLevel = 0;     // > 0: start there with the profile a player reaching it has
    std::string apiUrl;    // the game's server, over the deployment settings
    std::optional<std::string> referrer;  // install referrer of this launch; "none": no answer
    std::optional<int> fromNotification;  // the notification this launch was opened from
    int width = 0, height = 0;  // --size: the window (or headless screen) in pixels; 0 keeps the default
    int notch = 0;              // --notch: pixels of a simulated notch at the top
    bool help = false;
};

struct CliParse {
    CliOptions options;
    std::optional<std::string> error;  // set when the arguments are unusable
};

CliParse ParseCli(const std::vector<std::string>& args);
std::string CliUsage();

}  // namespace app

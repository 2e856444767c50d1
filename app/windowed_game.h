#pragma once

#include <optional>

#include "app/cli_options.h"

namespace app {

// Plays the game in a window (or, for --screenshot, in an offscreen one) and
// returns the exit code; nothing when no window or GL context could be made,
// so the caller can fall back to the headless runner.
std::optional<int> RunWindowed(const CliOptions& options, bool haveDisplay);

}  // namespace app

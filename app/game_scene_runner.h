#pragma once

#include "app/cli_options.h"

namespace app {

// Runs the game scene headless: a number of frames, or the bot's levels.
int RunGameSceneHeadless(const CliOptions& options);

}  // namespace app

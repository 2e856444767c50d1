#pragma once

#include "app/cli_options.h"

namespace app {

// Sets up logging, the data folder and the random source from the options,
// builds the scene and runs it. Returns the process exit code.
int RunGame(const CliOptions& options);

}  // namespace app

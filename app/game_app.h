#pragma once

#include "app/cli_options.h"

namespace app {

// Sets up logging, the data folder and the random source from the options,
// builds the scene and runs it. Returns the process exit code.
int RunGame(const CliOptions& options);

// Logging, the data folder's log file and the random source, from the options.
void SetUpServices(const CliOptions& options);

// The program's start: parses the arguments, answers --help and bad
// arguments, and hands the options to run (RunGame on desktops).
int RunFromCommandLine(int argc, char** argv, int (*run)(const CliOptions& options));

}  // namespace app

#pragma once

#include <memory>

#include "app/cli_options.h"

namespace engine {
class FolderLock;
}

namespace app {

// Sets up logging, the data folder and the random source from the options,
// builds the scene and runs it. Returns the process exit code.
int RunGame(const CliOptions& options);

// Logging, the data folder (taken for this copy of the game: `lock` holds it
// until released), its log file, the random source and the deployment, from
// the options. False, having said why, when another copy has the folder.
bool SetUpServices(const CliOptions& options, std::unique_ptr<engine::FolderLock>& lock);

// The program's start: parses the arguments, answers --help and bad
// arguments, and hands the options to run (RunGame on desktops).
int RunFromCommandLine(int argc, char** argv, int (*run)(const CliOptions& options));

}  // namespace app

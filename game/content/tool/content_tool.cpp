// content_tool --list-models               the item model table
// content_tool --write-rotation-config DIR  rewrites DIR/rotationConfig.txt
#include <cstring>
#include <iostream>

#include "game/content/look_alike/model_table_report.h"
#include "game/content/rotation_config.h"

// The exit code tells a calling script the outcome: 0 for done, 1 for a config that could not be
// written, 2 for a bad command line. Argument counts must match exactly, so --list-models with an
// extra word gets the usage text.
int main(int argc, char** argv) {
    using namespace game::content;
    if (argc == 2 && std::strcmp(argv[1], "--list-models") == 0) {
        PrintModelTable(std::cout);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--write-rotation-config") == 0) {
        if (WriteRotationConfig(argv[2])) return 0;
        std::cerr << "could not write " << argv[2] << "/" << kRotationConfigFile << "\n";
        return 1;
    }
    std::cerr << "usage: content_tool --list-models | --write-rotation-config ASSETS_DIR\n";
    return 2;
}

// Writes level1.json and remote/LevelRemote1..3.json into an assets folder,
// so the shipped tables always equal their design.
#include <cstdio>
#include <filesystem>

#include "engine/store/file_io.h"
#include "game/data/level_table_design.h"
#include "game/data/level_table_reader.h"

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage, 1 a table that could not be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_level_tables <assets folder>\n");
        return 2;
    }
    std::filesystem::path root = argv[1];
    for (auto style : {game::LevelTableStyle::BuiltIn, game::LevelTableStyle::Relaxed,
                       game::LevelTableStyle::Standard, game::LevelTableStyle::Brisk}) {
        // The names are relative, so BuiltIn lands at root/level1.json and Relaxed at
        // root/remote/LevelRemote1.json.
        std::filesystem::path file = root / game::LevelTableFile(style);
        std::error_code ec;
        // Makes remote/ on a first run; a folder that already exists is no error, and passing ec
        // keeps a failure from throwing.
        std::filesystem::create_directories(file.parent_path(), ec);
        // The first failure ends the run; tables written before it stay in place.
        if (!engine::WriteFileAtomic(file, game::WriteLevelTable(game::DesignLevelTable(style)))) {
            std::fprintf(stderr, "make_level_tables: cannot write %s\n", file.string().c_str());
            return 1;
        }
        // Shipped content, read by everyone (a written file starts private).
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                               std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                     ec);
        std::printf("wrote %s\n", file.string().c_str());
    }
    return 0;
}

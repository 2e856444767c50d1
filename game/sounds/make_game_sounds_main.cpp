// Writes the game's synthesised sounds: make_game_sounds [folder], by
// default assets/audio under the working folder.
#include <filesystem>
#include <iostream>
#include <string_view>

#include "game/sounds/game_sounds.h"
#include "engine/store/file_io.h"

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "assets/audio";
    // The error code is not examined: a folder that could not be created shows up as failed writes
    // below.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int failures = 0;
    for (const game::sounds::SoundFile& file : game::sounds::MakeGameSoundFiles()) {
        const std::string_view bytes(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
        // Empty bytes count as a failure and are not written. The loop still tries the remaining
        // files, and one failure is enough for exit code 1.
        if (file.bytes.empty() || !engine::WriteFileAtomic(folder / file.fileName, bytes)) {
            std::cerr << "cannot write " << (folder / file.fileName).string() << "\n";
            ++failures;
            continue;
        }
        std::cout << file.fileName << " " << file.bytes.size() << " bytes\n";
    }
    return failures ? 1 : 0;
}

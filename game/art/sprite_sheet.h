#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vec.h"

namespace game::art {

// The game's sprites laid out on one sheet (shelves, left to right, top to
// bottom, in catalogue order) and its pixels.
struct SpriteSheet {
    static constexpr int kSize = 1024;
    struct Placed {
        std::string name;
        engine::Rect rect;  // on the sheet, pixels from its lower left
        engine::Vec4 border;
    };
    std::vector<Placed> sprites;
    std::vector<std::uint8_t> pixels;  // RGBA8, rows top first
    bool painted = false;              // false: read from the cache
};

// The sheet from cacheFolder's file for this art version when that holds a
// sound one; else painted, and the file written for the next start. An
// empty folder keeps no cache.
SpriteSheet MakeSpriteSheet(const std::filesystem::path& cacheFolder, std::string_view version);

}  // namespace game::art

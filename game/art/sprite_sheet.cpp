/*
 * Lays the catalogue out on shelves and supplies the pixels, from the cache or by painting. The
 * cache holds pixels only, so the layout is worked out on each call and must match the one they
 * were painted with. The version therefore has to change whenever a sprite's size, order or look
 * does.
 */
#include "game/art/sprite_sheet.h"

#include <algorithm>
#include <optional>

#include "engine/log/log.h"
#include "game/art/sheet_cache.h"
#include "game/art/sprite_art.h"

namespace game::art {

namespace {

constexpr int kSize = SpriteSheet::kSize;
constexpr int kPadding = 2;  // transparent pixels between sprites keep filtering clean

// Overwrites without blending; the caller makes sure the rectangle fits the sheet.
void Blit(std::vector<std::uint8_t>& sheet, const std::vector<std::uint8_t>& pixels, int x, int y, int w, int h) {
    for (int row = 0; row < h; ++row)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row) * w * 4, w * 4,
                    sheet.begin() + (static_cast<std::ptrdiff_t>(y + row) * kSize + x) * 4);
}

}  // namespace

SpriteSheet MakeSpriteSheet(const std::filesystem::path& cacheFolder, std::string_view version) {
    SpriteSheet sheet;
    const std::filesystem::path cachePath = cacheFolder.empty() ? std::filesystem::path{}
                                                                 : SheetCachePath(cacheFolder, version, kSize);
    std::optional<std::vector<std::uint8_t>> cached;
    if (!cachePath.empty()) cached = ReadCachedSheet(cachePath, kSize);
    sheet.painted = !cached;
    if (cached) {
        sheet.pixels = std::move(*cached);
    } else {
        sheet.pixels.assign(static_cast<std::size_t>(kSize) * kSize * 4, 255);
        // Clear pixels stay white under zero alpha, so filtering into the padding brings no dark
        // fringe.
        for (std::size_t i = 3; i < sheet.pixels.size(); i += 4) sheet.pixels[i] = 0;
    }
    int x = 0, y = 0, shelfHeight = 0;
    for (const SpriteArt& art : SpriteCatalogue()) {
        // After sprites 500 and 400 wide, x is 904; one of 128 would end at 1032, past 1024, so it
        // opens a new shelf.
        if (x + art.width > kSize) {
            x = 0;
            y += shelfHeight + kPadding;
            shelfHeight = 0;
        }
        if (y + art.height > kSize) {
            engine::Log::Error("art: sprite sheet full; \"" + art.name + "\" left out");
            continue;
        }
        if (sheet.painted) {
            VectorCanvas canvas(art.width, art.height);
            art.paint(canvas);
            Blit(sheet.pixels, canvas.Pixels(), x, y, art.width, art.height);
        }
        // y counts from the top but the rect from the bottom: a sprite 128 high at y 0 gets 1024 -
        // 0 - 128 = 896.
        sheet.sprites.push_back({art.name,
                                 {static_cast<float>(x), static_cast<float>(kSize - y - art.height),
                                  static_cast<float>(art.width), static_cast<float>(art.height)},
                                 art.border});
        x += art.width + kPadding;
        shelfHeight = std::max(shelfHeight, art.height);
    }
    if (sheet.painted && !cachePath.empty() && !WriteCachedSheet(cachePath, kSize, sheet.pixels))
        engine::Log::Warning("art: the sprite cache " + cachePath.string() + " could not be written; the next start paints again");
    return sheet;
}

}  // namespace game::art

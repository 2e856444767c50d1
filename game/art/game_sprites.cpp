/*
 * Serves named sprites that share one texture, from a table kept for the life of the process. Get,
 * Has, Names and Sheet each go through Build, which fills the table once from MakeSpriteSheet's
 * pixels and placements and afterwards returns at once. The table has no lock, so callers must
 * keep to one thread or order their calls themselves.
 */
#include "game/art/game_sprites.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "engine/log/log.h"
#include "engine/store/data_folder.h"
#include "game/art/art_version.h"
#include "game/art/sprite_sheet.h"

namespace game::art {

namespace {

struct SheetState {
    // Doubles as the built flag: Build does nothing once this is set.
    std::shared_ptr<engine::Texture> sheet;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> sprites;
    // Keeps the sheet's order, which the map loses by sorting.
    std::vector<std::string> names;
    // Unknown names already logged, so a lookup repeated every frame logs once per name.
    std::set<std::string, std::less<>> reported;
};

SheetState& State() {
    static SheetState state;
    return state;
}

// PM_SPRITE_CACHE_DIR when set (the test suite's processes share one), else
// the data folder's cache; none when the data folder cannot be written.
std::filesystem::path CacheFolder() {
    if (const char* dir = std::getenv("PM_SPRITE_CACHE_DIR"); dir && *dir) return dir;
    engine::DataFolder& data = engine::DataFolder::Current();
    // MakeSpriteSheet takes an empty path to mean no cache, neither read nor written.
    if (!data.Writable()) return {};
    return data.Root() / "cache";
}

}  // namespace

void GameSprites::Build() {
    SheetState& s = State();
    if (s.sheet) return;
    SpriteSheet made = MakeSpriteSheet(CacheFolder(), kArtVersion);
    s.sheet = std::make_shared<engine::Texture>(SpriteSheet::kSize, SpriteSheet::kSize);
    s.sheet->name = "GameSprites";
    s.sheet->MutablePixels() = std::move(made.pixels);
    for (SpriteSheet::Placed& placed : made.sprites) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = placed.name;
        sprite->texture = s.sheet;
        sprite->rect = placed.rect;
        sprite->border = placed.border;
        sprite->pixelsPerUnit = engine::Sprite::kReferencePixelsPerUnit;
        s.names.push_back(placed.name);
        // Moves placed.name away, so the copies above must come first. Should a name occur twice,
        // emplace keeps the first sprite.
        s.sprites.emplace(std::move(placed.name), std::move(sprite));
    }
}

std::shared_ptr<engine::Sprite> GameSprites::Get(std::string_view name) {
    Build();
    SheetState& s = State();
    if (auto it = s.sprites.find(name); it != s.sprites.end()) return it->second;
    if (s.reported.emplace(name).second) engine::Log::Error("art: no sprite named \"" + std::string(name) + "\"");
    return Placeholder();
}

bool GameSprites::Has(std::string_view name) {
    Build();
    return State().sprites.contains(name);
}

std::vector<std::string> GameSprites::Names() {
    Build();
    return State().names;
}

std::shared_ptr<engine::Texture> GameSprites::Sheet() {
    Build();
    return State().sheet;
}

std::shared_ptr<engine::Sprite> GameSprites::Placeholder() {
    // A static local, so every unknown name shares one sprite and texture.
    static const std::shared_ptr<engine::Sprite> placeholder = [] {
        constexpr int kSize = 64, kSquare = 8;
        auto texture = std::make_shared<engine::Texture>(kSize, kSize);
        texture->name = "MissingSprite";
        std::vector<std::uint8_t>& px = texture->MutablePixels();
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Squares are 8 pixels wide: at y 0, x 7 gives 0 + 0, even, so magenta; x 8 gives
                // 1 + 0, odd, so black.
                bool magenta = ((x / kSquare) + (y / kSquare)) % 2 == 0;
                std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4];
                p[0] = magenta ? 255 : 0;
                p[1] = 0;
                p[2] = magenta ? 255 : 0;
                p[3] = 255;
            }
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "missing";
        sprite->texture = texture;
        sprite->rect = {0, 0, kSize, kSize};
        return sprite;
    }();
    return placeholder;
}

}  // namespace game::art

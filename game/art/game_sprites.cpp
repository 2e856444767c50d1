/*
 * Paints the sprite catalogue into one shared texture and hands out sprites by name. Get, Has,
 * Names and Sheet call Build first, so the order of calls does not matter; the first call does the
 * painting and later ones return at once. They share one static state holding the sheet, the
 * sprite map, the names and the misses already logged. A name that is not found leads to a
 * separate checker texture, which does not touch the sheet.
 */
#include "game/art/game_sprites.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/log/log.h"
#include "game/art/sprite_art.h"

namespace game::art {

namespace {

constexpr int kSheetSize = 1024;
constexpr int kPadding = 2;  // transparent pixels between sprites keep filtering clean

struct SheetState {
    std::shared_ptr<engine::Texture> sheet;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> sprites;
    std::vector<std::string> names;
    std::set<std::string, std::less<>> reported;
};

SheetState& State() {
    static SheetState state;
    return state;
}

// Overwrites rather than blends, and checks no bounds: the caller must keep x + w and y + h within
// the sheet. Both buffers hold four bytes per pixel, hence the factor 4 on offsets and lengths.
void Blit(std::vector<std::uint8_t>& sheet, const std::vector<std::uint8_t>& pixels, int x, int y, int w, int h) {
    for (int row = 0; row < h; ++row)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row) * w * 4, w * 4,
                    sheet.begin() + (static_cast<std::ptrdiff_t>(y + row) * kSheetSize + x) * 4);
}

}  // namespace

void GameSprites::Build() {
    SheetState& s = State();
    if (s.sheet) return;
    s.sheet = std::make_shared<engine::Texture>(kSheetSize, kSheetSize);
    s.sheet->name = "GameSprites";
    std::vector<std::uint8_t>& pixels = s.sheet->MutablePixels();
    // Clears alpha everywhere first, so the gaps and any unused area stay transparent whatever a
    // new texture holds.
    for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i + 3] = 0;
    // Shelves, left to right, top to bottom, in catalogue order.
    int x = 0, y = 0, shelfHeight = 0;
    for (const SpriteArt& art : SpriteCatalogue()) {
        // Starts a new shelf when the sprite would cross the right edge. Two sprites 512 wide do
        // not share a row: the second would start at 514 and end at 1026, so it goes to x 0, below
        // the tallest sprite of the shelf plus the padding.
        if (x + art.width > kSheetSize) {
            x = 0;
            y += shelfHeight + kPadding;
            shelfHeight = 0;
        }
        // Skipping leaves the position alone, so a later, shorter sprite can still use this shelf.
        if (y + art.height > kSheetSize) {
            engine::Log::Error("art: sprite sheet full; \"" + art.name + "\" left out");
            continue;
        }
        VectorCanvas canvas(art.width, art.height);
        art.paint(canvas);
        Blit(pixels, canvas.Pixels(), x, y, art.width, art.height);
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = art.name;
        sprite->texture = s.sheet;
        // Pixels are stored top row first, but the rect counts y from the bottom of the sheet. A
        // sprite 128 high at the top row gets rect y 1024 - 0 - 128 = 896.
        sprite->rect = {static_cast<float>(x), static_cast<float>(kSheetSize - y - art.height),
                        static_cast<float>(art.width), static_cast<float>(art.height)};
        sprite->border = art.border;
        sprite->pixelsPerUnit = engine::Sprite::kReferencePixelsPerUnit;
        s.sprites.emplace(art.name, std::move(sprite));
        s.names.push_back(art.name);
        x += art.width + kPadding;
        shelfHeight = std::max(shelfHeight, art.height);
    }
}

std::shared_ptr<engine::Sprite> GameSprites::Get(std::string_view name) {
    Build();
    SheetState& s = State();
    if (auto it = s.sprites.find(name); it != s.sprites.end()) return it->second;
    // The insert succeeds just the first time a name is missed, so asking again every frame does
    // not flood the log.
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
    // Built on first use and then shared by all unknown names.
    static const std::shared_ptr<engine::Sprite> placeholder = [] {
        constexpr int kSize = 64, kSquare = 8;
        auto texture = std::make_shared<engine::Texture>(kSize, kSize);
        texture->name = "MissingSprite";
        std::vector<std::uint8_t>& px = texture->MutablePixels();
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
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

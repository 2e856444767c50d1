/*
 * Paints the game's sprites into one RGB image for viewing, and does so when an environment
 * variable names a file. WriteContactSheet fills two halves with different background colours,
 * lays the sprites out in cells and blends each one into both halves before writing the PNG. The
 * image buffer is tightly packed, three bytes a pixel with the top row first, and the helpers rely
 * on that layout. The macro below compiles stb_image_write's implementation into this translation
 * unit, so no other unit linked with it may define it too.
 */
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/art/game_sprites.h"
#include "game/art/palette.h"

namespace game::art {

namespace {

constexpr int kCell = 176, kColumns = 6;

void FillRect(std::vector<std::uint8_t>& img, int width, int x0, int y0, int w, int h, engine::Color c) {
    auto c32 = engine::Color32(c);
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            // Row times width plus column, times three bytes. There is no clipping here, so the
            // rectangle must lie inside the image.
            std::uint8_t* p = &img[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3];
            p[0] = c32.r, p[1] = c32.g, p[2] = c32.b;
        }
}

void Over(std::vector<std::uint8_t>& img, int width, int x0, int y0, const engine::Sprite& s) {
    const engine::Texture& t = *s.texture;
    int sw = static_cast<int>(s.rect.width), sh = static_cast<int>(s.rect.height);
    // Sprite rectangles count y from the texture's bottom, while its pixels are stored from the
    // top. In a texture 512 high, a sprite at y 400 with height 64 begins in row 512 - 400 - 64 =
    // 48.
    int top = t.Height() - static_cast<int>(s.rect.y) - sh;
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            const std::uint8_t* src = &t.Pixels()[(static_cast<std::size_t>(top + y) * static_cast<std::size_t>(t.Width()) +
                                                   static_cast<std::size_t>(s.rect.x) + static_cast<std::size_t>(x)) * 4];
            std::uint8_t* dst = &img[(static_cast<std::size_t>(y0 + y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x0 + x)) * 3];
            // Ordinary blending with straight alpha: source 200 at alpha 128 over 100 gives about
            // 150.2. The added 0.5 makes the cast round to the nearest value instead of cutting
            // off.
            float a = static_cast<float>(src[3]) / 255.0f;
            for (int k = 0; k < 3; ++k)
                dst[k] = static_cast<std::uint8_t>(static_cast<float>(src[k]) * a + static_cast<float>(dst[k]) * (1 - a) + 0.5f);
        }
}

// Every sprite in a grid, each over the background colour and over a cream
// card, written as a PNG.
bool WriteContactSheet(const std::string& path) {
    std::vector<std::string> names = GameSprites::Names();
    // Rounds up, so a partly filled last row still gets its space: 17 names need (17 + 5) / 6 = 3
    // rows.
    int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
    int width = kCell * kColumns * 2, height = kCell * rows;
    std::vector<std::uint8_t> img(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    FillRect(img, width, 0, 0, width / 2, height, palette::kBackground);
    FillRect(img, width, width / 2, 0, width / 2, height, palette::kPanel);
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto sprite = GameSprites::Get(names[i]);
        int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        int sw = static_cast<int>(sprite->rect.width), sh = static_cast<int>(sprite->rect.height);
        // Centres the sprite in its cell. Over does not clip, so a sprite may be at most kCell on
        // a side.
        int x = col * kCell + (kCell - sw) / 2, y = row * kCell + (kCell - sh) / 2;
        Over(img, width, x, y, *sprite);
        Over(img, width, x + width / 2, y, *sprite);
    }
    // The last argument is the number of bytes per row. stb returns 0 on failure, for instance
    // when the file cannot be created.
    return stbi_write_png(path.c_str(), width, height, 3, img.data(), width * 3) != 0;
}

// PM_ART_CONTACT_SHEET=<file.png> writes the sheet, to look the style over.
TEST(GameSprites, ContactSheetOnRequest) {
    const char* path = std::getenv("PM_ART_CONTACT_SHEET");
    if (!path) GTEST_SKIP() << "set PM_ART_CONTACT_SHEET to a .png path to write the sheet";
    EXPECT_TRUE(WriteContactSheet(path));
}

}  // namespace
}  // namespace game::art

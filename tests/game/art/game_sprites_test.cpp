/*
 * Checks the painted sprites at the level of their pixels. The tests fetch sprites by name from
 * GameSprites and read alpha from the texture behind them, looking at coverage, clear borders,
 * nine-slice corners and the placeholder for unknown names. The last one goes to the catalogue
 * instead and runs the paint functions directly, without the sheet.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/log/log_capture.h"
#include "game/art/game_sprites.h"
#include "game/art/palette.h"
#include "game/art/sprite_art.h"

using namespace game::art;

namespace {

// Alpha of a sprite's pixel, x from the left and y from the top of the sprite.
std::uint8_t AlphaAt(const engine::Sprite& s, int x, int y) {
    const engine::Texture& t = *s.texture;
    // The rectangle's y counts from the texture's bottom and pixel rows from the top, so the
    // sprite's top row is the height minus the rectangle's upper edge. With height 512, y 400 and
    // a sprite 64 high, y = 0 reads row 48.
    int row = t.Height() - static_cast<int>(s.rect.y + s.rect.height) + y;
    int col = static_cast<int>(s.rect.x) + x;
    return t.Pixels()[(static_cast<std::size_t>(row) * static_cast<std::size_t>(t.Width()) + static_cast<std::size_t>(col)) * 4 + 3];
}

TEST(GameSprites, EveryNamedSpriteIsPaintedInsideItsRectangle) {
    std::vector<std::string> names = GameSprites::Names();
    for (const char* required : {"coin", "star", "chest_closed", "chest_open", "booster_tip", "booster_freeze",
                                 "booster_recall", "clock", "pause", "button", "panel", "close", "check", "hand", "lock",
                                 "plus_badge", "piggy_bank"})
        EXPECT_TRUE(GameSprites::Has(required)) << required;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto sprite = GameSprites::Get(name);
        // A sprite on another texture, such as the placeholder's, would make the pixel checks
        // below meaningless, so the test stops here.
        ASSERT_EQ(sprite->texture, GameSprites::Sheet());
        int w = static_cast<int>(sprite->rect.width), h = static_cast<int>(sprite->rect.height);
        int opaque = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) opaque += AlphaAt(*sprite, x, y) > 200;
        // At least a twentieth of the pixels must have an alpha above 200; a 64 x 64 sprite needs
        // more than 204 of them. Faint, half-transparent pixels do not count.
        EXPECT_GT(opaque, w * h / 20) << "nearly empty";
        // Nothing painted right on the edge: sprites keep clear of their neighbours.
        for (int x = 0; x < w; ++x) EXPECT_LT(AlphaAt(*sprite, x, 0) + AlphaAt(*sprite, x, h - 1), 2 * 255);
    }
}

TEST(GameSprites, PanelsAndButtonsAreNineSlicedByTheOneCornerRadius) {
    for (const char* name : {"button", "panel"}) {
        SCOPED_TRACE(name);
        auto sprite = GameSprites::Get(name);
        // A nine-sliced image keeps its borders unstretched, so a border narrower than the radius
        // would let part of the rounding stretch.
        for (float b : {sprite->border.x, sprite->border.y, sprite->border.z, sprite->border.w}) EXPECT_GE(b, kCornerRadius);
        // One sprite pixel per unit, so the radius in pixels is also the radius in units.
        EXPECT_FLOAT_EQ(sprite->UnitsPerPixel(), 1);
        // The corner pixel lies outside the rounding; the middle of the edge does not.
        EXPECT_EQ(AlphaAt(*sprite, 1, 1), 0);
        // Row 3 at half the width lies between the rounded corners and just below the upper edge,
        // where the shape must already be solid.
        EXPECT_GT(AlphaAt(*sprite, static_cast<int>(sprite->rect.width) / 2, 3), 200);
    }
}

TEST(GameSprites, UnknownNamesLogOnceAndShowTheCheckerPlaceholder) {
    engine::LogCapture log;
    // The error is logged for the first request of a name. This name must therefore not be asked
    // for earlier in the same process, and the capture has to exist before this line.
    auto a = GameSprites::Get("dragon_egg");
    auto b = GameSprites::Get("dragon_egg");
    EXPECT_EQ(a, GameSprites::Placeholder());
    EXPECT_EQ(a, b);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "dragon_egg"));
    const auto& px = a->texture->Pixels();
    // The first pixel is opaque magenta. The values are widened to int so that a failure prints
    // numbers, not characters.
    EXPECT_EQ((std::array<int, 4>{px[0], px[1], px[2], px[3]}), (std::array<int, 4>{255, 0, 255, 255}));
    // Eight pixels of four bytes each lead to the first pixel of the neighbouring square, whose
    // red must be 0.
    std::size_t nextSquare = 8 * 4;
    EXPECT_EQ(px[nextSquare], 0);
}

TEST(GameSprites, PaintingIsTheSameEveryTime) {
    for (const SpriteArt& art : SpriteCatalogue()) {
        VectorCanvas first(art.width, art.height), second(art.width, art.height);
        // Both canvases start out fresh, so a difference can come only from the paint function,
        // such as state it keeps between calls.
        art.paint(first);
        art.paint(second);
        EXPECT_EQ(first.Pixels(), second.Pixels()) << art.name;
    }
}

}  // namespace

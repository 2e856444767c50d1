#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/text/font_face.h"

namespace engine {

// Where one glyph sits in the atlas (pixels, rows top first) and how it is
// placed on the pen, with the face it was rendered from.
struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int bearingX = 0, bearingY = 0;
    float advance = 0;
    const FontFace* face = nullptr;
};

// Every glyph text has used, packed in shelves into one texture: white RGB
// with the coverage in alpha, so vertex colours tint it. The texture grows
// downwards as glyphs arrive (existing glyphs keep their pixels); when it
// cannot grow any more it starts over empty.
class GlyphAtlas {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kMaxHeight = 4096;

    explicit GlyphAtlas(int initialHeight = 256);

    // A copy: a restart forgets earlier entries.
    AtlasGlyph Get(const FontFace& face, unsigned glyphIndex, int pixelSize, bool embolden);
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    // Texture coordinates of a glyph, (0, 0) at the lower left of the picture.
    Rect UvRect(const AtlasGlyph& glyph) const;
    // Counts the restarts; glyph positions from before a restart are stale.
    int Generation() const { return generation_; }
    std::size_t GlyphCount() const { return glyphs_.size(); }

private:
    using Key = std::tuple<const FontFace*, unsigned, int, bool>;
    struct Shelf {
        int y, height, cursor;
    };
    bool Place(int width, int height, int& x, int& y);
    bool Grow();
    void Restart();
    void Blit(const AtlasGlyph& glyph, const GlyphBitmap& bitmap);

    std::shared_ptr<Texture> texture_;
    std::map<Key, AtlasGlyph> glyphs_;
    std::vector<Shelf> shelves_;
    int nextShelfY_ = 0;
    int generation_ = 0;
};

}  // namespace engine

/*
 * Renders glyphs on demand and packs them into one texture that they all share. Get looks in the
 * cache first; on a miss it renders the bitmap, finds a cell for it with Place, copies the
 * coverage in with Blit and caches the placement. Cells sit side by side on horizontal shelves
 * stacked from the top, and the texture doubles in height when a new shelf does not fit. At its
 * height limit the atlas is emptied and filled anew, which makes earlier placements stale and
 * raises generation_.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/log/log.h"

namespace engine {

namespace {

// A free pixel on every side of each glyph (not only after it: a glyph at
// the atlas's edge would take the edge's clamp instead) keeps filtering from
// bleeding neighbours in, so a glyph draws the same wherever it was packed.
constexpr int kPadding = 1;

// Colour is white even where nothing is drawn, and Blit writes alpha alone. Filtering at a glyph's
// edge then blends white with white and leaves no dark fringe.
void ClearToTransparentWhite(std::vector<std::uint8_t>& pixels, std::size_t fromByte) {
    for (std::size_t i = fromByte; i < pixels.size(); i += 4) {
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
        pixels[i + 3] = 0;
    }
}

}  // namespace

GlyphAtlas::GlyphAtlas(int initialHeight) : texture_(std::make_shared<Texture>(kWidth, initialHeight)) {
    texture_->name = "GlyphAtlas";
    ClearToTransparentWhite(texture_->MutablePixels(), 0);
}

AtlasGlyph GlyphAtlas::Get(const FontFace& face, unsigned glyphIndex, int pixelSize, bool embolden) {
    // The face is identified by its address, so it must outlive its entries here.
    Key key{&face, glyphIndex, pixelSize, embolden};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    GlyphBitmap bitmap = face.Render(glyphIndex, pixelSize, embolden);
    AtlasGlyph glyph;
    glyph.width = bitmap.width;
    glyph.height = bitmap.height;
    glyph.bearingX = bitmap.bearingX;
    glyph.bearingY = bitmap.bearingY;
    glyph.advance = bitmap.advance;
    glyph.face = &face;
    // A glyph without pixels, such as a space, takes no room but is cached for its advance.
    if (glyph.width > 0 && glyph.height > 0) {
        if (!Place(glyph.width, glyph.height, glyph.x, glyph.y)) {
            Log::Warning("text: glyph atlas full; starting it over");
            Restart();
            // No room even in an empty atlas means the glyph is too large for it. It is cached
            // with no size, so it keeps its advance and draws nothing.
            if (!Place(glyph.width, glyph.height, glyph.x, glyph.y)) glyph.width = glyph.height = 0;
        }
        // Place returns the corner of the padded cell; the glyph starts one pixel further in.
        glyph.x += kPadding;
        glyph.y += kPadding;
        if (glyph.width > 0) Blit(glyph, bitmap);
    }
    return glyphs_.emplace(key, glyph).first->second;
}

Rect GlyphAtlas::UvRect(const AtlasGlyph& glyph) const {
    auto w = static_cast<float>(texture_->Width());
    auto h = static_cast<float>(texture_->Height());
    // Rows count from the top but v from the bottom, so the rectangle starts at the glyph's lower
    // edge: y 1 and height 20 in a 512 high texture give v = 1 - 21/512, about 0.959. The result
    // depends on the current height, so it is out of date once the atlas grows.
    return {static_cast<float>(glyph.x) / w, 1.0f - static_cast<float>(glyph.y + glyph.height) / h,
            static_cast<float>(glyph.width) / w, static_cast<float>(glyph.height) / h};
}

// Finds a cell for the glyph plus padding: 10 by 12 pixels need 12 by 14. For h = 20, shelves 20
// to 30 high qualify and the lowest wins. On failure x and y are left alone.
bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    int w = width + 2 * kPadding, h = height + 2 * kPadding;
    if (w > kWidth || h > kMaxHeight) return false;
    // The lowest shelf it fits on without wasting more than a third of its height.
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_)
        if (shelf.height >= h && shelf.height * 2 <= h * 3 && shelf.cursor + w <= kWidth &&
            (!best || shelf.height < best->height))
            best = &shelf;
    if (!best) {
        while (nextShelfY_ + h > texture_->Height())
            if (!Grow()) return false;
        shelves_.push_back({nextShelfY_, h, 0});
        nextShelfY_ += h;
        // Taken after push_back, which may move the shelves in memory.
        best = &shelves_.back();
    }
    x = best->cursor;
    y = best->y;
    best->cursor += w;
    return true;
}

bool GlyphAtlas::Grow() {
    int oldHeight = texture_->Height();
    if (oldHeight >= kMaxHeight) return false;
    // Copied out before the resize and put back at the front. The width does not change, so each
    // row keeps its byte offset and placed glyphs keep their x and y; the new rows start at
    // old.size().
    std::vector<std::uint8_t> old = texture_->Pixels();
    texture_->Resize(kWidth, std::min(kMaxHeight, oldHeight * 2));
    std::vector<std::uint8_t>& pixels = texture_->MutablePixels();
    std::copy(old.begin(), old.end(), pixels.begin());
    ClearToTransparentWhite(pixels, old.size());
    return true;
}

// Cache and shelves must go together: a cached glyph left over would point at pixels that are
// cleared here and soon given to others.
void GlyphAtlas::Restart() {
    glyphs_.clear();
    shelves_.clear();
    nextShelfY_ = 0;
    ++generation_;
    ClearToTransparentWhite(texture_->MutablePixels(), 0);
}

void GlyphAtlas::Blit(const AtlasGlyph& glyph, const GlyphBitmap& bitmap) {
    std::vector<std::uint8_t>& pixels = texture_->MutablePixels();
    for (int row = 0; row < glyph.height; ++row)
        for (int col = 0; col < glyph.width; ++col) {
            // Four bytes per pixel, alpha last. The coverage has no gap between rows, so its index
            // uses the glyph's own width.
            std::size_t dst = (static_cast<std::size_t>(glyph.y + row) * kWidth + static_cast<std::size_t>(glyph.x + col)) * 4;
            pixels[dst + 3] = bitmap.coverage[static_cast<std::size_t>(row) * static_cast<std::size_t>(glyph.width) +
                                              static_cast<std::size_t>(col)];
        }
}

}  // namespace engine

/*
 * Opens font files with FreeType, measures them and turns glyph outlines into tightly packed
 * coverage bitmaps. The pixel size is state inside the FreeType face, so Metrics and Render both
 * set it before reading anything that depends on it. Glyph indices passed to Render come from the
 * same face's GlyphIndex.
 */
#include "engine/text/font_face.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/log/log.h"

namespace engine {

namespace {

// One FreeType library for the process, made on first use.
FT_Library Library() {
    // The result of the first attempt is kept, even a failed one: later loads then return null
    // without logging again.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            Log::Error("text: FreeType failed to start; no text will be drawn");
            return static_cast<FT_Library>(nullptr);
        }
        return lib;
    }();
    return library;
}

// FreeType's 26.6 fixed point has 64 units to a pixel, so 96 becomes 1.5.
float FromFixed(FT_Pos v) { return static_cast<float>(v) / 64.0f; }

}  // namespace

struct FontFace::Impl {
    FT_Face face = nullptr;
    ~Impl() {
        if (face) FT_Done_Face(face);
    }
    // A width of 0 tells FreeType to use the height for both.
    void SetSize(int pixelSize) const { FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)); }
};

FontFace::FontFace(std::string path, std::unique_ptr<Impl> impl) : path_(std::move(path)), impl_(std::move(impl)) {}
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Load(const std::string& path) {
    FT_Library lib = Library();
    if (!lib) return nullptr;
    auto impl = std::make_unique<Impl>();
    if (FT_New_Face(lib, path.c_str(), 0, &impl->face) != 0) {
        impl->face = nullptr;
        return nullptr;
    }
    return std::unique_ptr<FontFace>(new FontFace(path, std::move(impl)));
}

unsigned FontFace::GlyphIndex(char32_t codePoint) const {
    return FT_Get_Char_Index(impl_->face, static_cast<FT_ULong>(codePoint));
}

FaceMetrics FontFace::Metrics(int pixelSize) const {
    impl_->SetSize(pixelSize);
    const FT_Size_Metrics& m = impl_->face->size->metrics;
    return {FromFixed(m.ascender), FromFixed(m.descender), FromFixed(m.height)};
}

GlyphBitmap FontFace::Render(unsigned glyphIndex, int pixelSize, bool embolden) const {
    GlyphBitmap out;
    impl_->SetSize(pixelSize);
    FT_Face face = impl_->face;
    // Embedded bitmaps are skipped so that scalable fonts yield an outline that can be thickened.
    // On failure the caller gets an empty glyph with no advance.
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_BITMAP) != 0) return out;
    FT_GlyphSlot slot = face->glyph;
    FT_Pos extra = 0;
    // The added weight is 1/24 of the em in 26.6 units: a 24 pixel em is 1536 units, giving 64, or
    // one pixel.
    if (embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // About the stroke weight DejaVu's bold file adds.
        extra = FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 24;
        FT_Outline_Embolden(&slot->outline, extra);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;
    const FT_Bitmap& bmp = slot->bitmap;
    out.width = static_cast<int>(bmp.width);
    out.height = static_cast<int>(bmp.rows);
    out.bearingX = slot->bitmap_left;
    out.bearingY = slot->bitmap_top;
    // Emboldening the outline leaves the slot's advance alone, so the extra width is added here to
    // keep thickened letters from crowding.
    out.advance = FromFixed(slot->advance.x + extra);
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int row = 0; row < out.height; ++row) {
        // Rows in FreeType's buffer are pitch bytes apart, which can exceed the width, so they are
        // copied one at a time.
        const unsigned char* src = bmp.buffer + static_cast<std::ptrdiff_t>(row) * bmp.pitch;
        std::copy(src, src + out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(row) * out.width);
    }
    return out;
}

}  // namespace engine

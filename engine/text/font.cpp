/*
 * Picks the face and glyph index that draw a code point, and supplies line metrics even when no
 * face was loaded.
 */
#include "engine/text/font.h"

namespace engine {

Font::Font(std::string name, std::unique_ptr<FontFace> regular, std::unique_ptr<FontFace> bold)
    : name_(std::move(name)), regular_(std::move(regular)), bold_(std::move(bold)) {}

FaceMetrics Font::Metrics(int pixelSize) const {
    if (regular_) return regular_->Metrics(pixelSize);
    // At 20 pixels this gives ascender 16, descender -4 and line height 23.
    auto px = static_cast<float>(pixelSize);
    return {px * 0.8f, px * -0.2f, px * 1.15f};
}

std::optional<Font::FaceChoice> Font::Find(char32_t codePoint, bool bold) const {
    if (!regular_) return std::nullopt;
    // A bold face lacking the glyph falls through to the regular one, thickened.
    if (bold && bold_)
        if (unsigned index = bold_->GlyphIndex(codePoint)) return FaceChoice{bold_.get(), index, false};
    if (unsigned index = regular_->GlyphIndex(codePoint)) return FaceChoice{regular_.get(), index, bold};
    return std::nullopt;
}

}  // namespace engine

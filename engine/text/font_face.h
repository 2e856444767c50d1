#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Vertical metrics of a face at one pixel size, in pixels (descender negative).
struct FaceMetrics {
    float ascender = 0;
    float descender = 0;
    float lineHeight = 0;
};

// One rendered glyph: 8-bit coverage, rows top first, placed relative to the
// pen on the baseline (bearingY is the height of the top row above it).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int bearingX = 0;
    int bearingY = 0;
    float advance = 0;
    std::vector<std::uint8_t> coverage;
};

// A font file opened with FreeType. Not thread-safe: text is laid out on the
// main thread.
class FontFace {
public:
    // Null when the file cannot be opened as a font (the caller says which font it was).
    static std::unique_ptr<FontFace> Load(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Path() const { return path_; }
    // 0 when the face has no glyph for the code point.
    unsigned GlyphIndex(char32_t codePoint) const;
    FaceMetrics Metrics(int pixelSize) const;
    // embolden thickens the outline, for bold text in a face without a bold file.
    GlyphBitmap Render(unsigned glyphIndex, int pixelSize, bool embolden) const;

private:
    struct Impl;
    FontFace(std::string path, std::unique_ptr<Impl> impl);
    std::string path_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

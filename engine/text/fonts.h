#pragma once

#include <string>
#include <string_view>

#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

// The fonts text widgets name, and the one glyph atlas they all draw from.
// A name beginning with "J" means the Japanese font; an empty name the default.
// A name that is neither registered nor Japanese, or whose file is missing,
// logs one error naming it and draws with the default font instead.
// Glyphs a font lacks come from the other built-in font.
class Fonts {
public:
    static constexpr std::string_view kDefaultName = "DejaVu Sans";
    static constexpr std::string_view kJapaneseName = "VL Gothic";

    static const Font& Get(std::string_view name);
    static GlyphAtlas& Atlas();
    // The glyph of a code point at a pixel size, from the font or its fallback;
    // the font's missing-glyph box when none has it.
    static AtlasGlyph Glyph(const Font& font, char32_t codePoint, int pixelSize, bool bold);
    // Makes a name known (or points it at other files). Takes effect for names
    // not looked up yet.
    static void Register(std::string name, std::string regularPath, std::string boldPath = {});
};

}  // namespace engine

#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace engine {

// Where text sits in its box: nine anchors.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextLayoutSettings {
    const Font* font = nullptr;
    float size = 14;  // box units (canvas units for a widget)
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    Vec2 box;                 // width and height the text is laid out in
    float pixelsPerUnit = 1;  // screen pixels per box unit: glyphs are rasterised at size × this
};

// One glyph to draw: where (box units, from the box's lower left), which part
// of the atlas, the colour markup gave it (none: the widget's colour), and the
// face it came from.
struct GlyphQuad {
    Rect position;
    Rect uv;
    std::optional<Color> color;
    const FontFace* face = nullptr;
    char32_t codePoint = 0;
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    int lineCount = 0;     // lines shown
    Vec2 size;             // widest line shown and the height of the lines shown
    Vec2 preferredSize;    // the same for every line, truncation aside
    bool fits = true;      // every line shown and none wider than the box
    int atlasGeneration = 0;
};

// Breaks lines on spaces, between CJK characters (not before closing
// punctuation or after opening) and inside words too long for a line; '\n'
// always breaks. Glyph quads are the glyphs' own pixels, at whole screen pixels
// from the box's lower left.
TextLayout LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);

// The largest whole size in [minSize, maxSize] whose layout fits the box
// (minSize when none does); runs sized by markup scale by size / maxSize.
TextLayout LayoutTextBestFit(const std::vector<TextRun>& runs, TextLayoutSettings settings, int minSize, int maxSize);

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// A stretch of text with one look. Unset fields mean "as the widget says".
struct TextRun {
    std::string text;  // UTF-8
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
};

// Splits markup into runs. Understood: <color=#RRGGBB>, <color=#RRGGBBAA> and
// a few colour names (red, green, blue, white, black, yellow, orange, grey,
// gray, cyan, magenta, purple) closed by </color>; <size=N> (N > 0, may have
// a fraction) closed by </size>; <b> closed by </b>. Tags nest. Anything else
// between angle brackets, a malformed value or a close without an open is
// kept as literal text; a tag left open runs to the end.
std::vector<TextRun> ParseRichText(std::string_view markup);

// The whole text as a single run, for widgets with markup turned off.
std::vector<TextRun> PlainRuns(std::string_view text);

// Parses "#RRGGBB" / "#RRGGBBAA" or one of the colour names above.
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace engine

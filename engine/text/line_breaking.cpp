/*
 * Classifies single code points for line breaking, using fixed ranges and character lists.
 */
#include "engine/text/line_breaking.h"

#include <string_view>

namespace engine {

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool IsNoBreakBefore(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"、。，．・：；？！ー）」』】〕〉》’”々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ～!),.:;?%]}";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool IsNoBreakAfter(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【〔〈《‘“([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

// The ideographic space 0x3000 also lies in IsCjk's first range, so both tests accept it. The
// no-break space 0xA0 is not accepted here.
bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

}  // namespace engine

/*
 * Turns text runs into positioned glyph quads. LayoutText works in stages: CharBuilder flattens
 * the runs into one array of measured characters, BreakLines cuts it into index ranges,
 * MeasureLines adds widths and baselines, and a last loop aligns each line and writes its quads.
 * Glyph bitmaps are measured in pixels and everything else in box units, with pixelsPerUnit
 * linking the two. LayoutTextBestFit repeats the whole layout to search for a size that fits.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/text/fonts.h"
#include "engine/text/line_breaking.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

// One character with everything the line breaker and the quad writer need,
// in box units.
struct LaidChar {
    char32_t codePoint;
    // Points into the vector given to Build, which must stay alive and unchanged while the
    // characters are in use.
    const TextRun* run;
    AtlasGlyph glyph;
    float advance;
    float ascender, descender, lineHeight;
};

struct Line {
    // Half-open range into the character array; the newline that ended a line lies outside it,
    // trailing spaces inside.
    std::size_t begin, end;
    float width = 0;
    float ascender = 0, descender = 0, lineHeight = 0;
    float baseline = 0;  // below the top of the block
};

class CharBuilder {
public:
    explicit CharBuilder(const TextLayoutSettings& s) : s_(s), ppu_(s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1.0f) {}

    std::vector<LaidChar> Build(const std::vector<TextRun>& runs) {
        std::vector<LaidChar> chars;
        for (const TextRun& run : runs) {
            float size = run.size.value_or(s_.size);
            // At least one pixel, as the next line divides by it.
            int pixelSize = std::max(1, static_cast<int>(std::lround(size * ppu_)));
            // Uses the rounded pixel size so advances still match the requested size: 10.4 at
            // scale 1 renders at 10 pixels, each worth 1.04 units.
            float upp = size / static_cast<float>(pixelSize);
            FaceMetrics m = MetricsAt(pixelSize);
            bool bold = s_.bold || run.bold;
            for (char32_t cp : DecodeUtf8(run.text)) {
                if (cp == U'\r') continue;
                LaidChar c{cp, &run, {}, 0, m.ascender * upp, m.descender * upp, m.lineHeight * upp};
                if (cp != U'\n') {
                    // A tab takes the glyph and advance of one space.
                    c.glyph = Fonts::Glyph(*s_.font, cp == U'\t' ? U' ' : cp, pixelSize, bold);
                    c.advance = c.glyph.advance * upp;
                }
                chars.push_back(c);
            }
        }
        return chars;
    }
    FaceMetrics MetricsAt(int pixelSize) {
        auto it = metrics_.find(pixelSize);
        if (it == metrics_.end()) it = metrics_.emplace(pixelSize, s_.font->Metrics(pixelSize)).first;
        return it->second;
    }
    float BaseUnitsPerPixel(int& pixelSize) const {
        pixelSize = std::max(1, static_cast<int>(std::lround(s_.size * ppu_)));
        return s_.size / static_cast<float>(pixelSize);
    }

private:
    // Held by reference, so the settings must outlive the builder.
    const TextLayoutSettings& s_;
    float ppu_;
    std::map<int, FaceMetrics> metrics_;
};

// Needs i >= 1. No break comes before a space, so spaces stay at the end of the line they follow.
bool CanBreakBefore(const std::vector<LaidChar>& chars, std::size_t i) {
    char32_t prev = chars[i - 1].codePoint, cur = chars[i].codePoint;
    if (IsBreakingSpace(cur)) return false;
    if (IsBreakingSpace(prev)) return true;
    return (IsCjk(prev) || IsCjk(cur)) && !IsNoBreakBefore(cur) && !IsNoBreakAfter(prev);
}

std::vector<Line> BreakLines(const std::vector<LaidChar>& chars, float maxWidth, bool wrap) {
    std::vector<Line> lines;
    std::size_t lineStart = 0, lastBreak = 0;
    float x = 0;
    std::size_t i = 0;
    while (i < chars.size()) {
        const LaidChar& c = chars[i];
        if (c.codePoint == U'\n') {
            lines.push_back({lineStart, i});
            lineStart = lastBreak = ++i;
            x = 0;
            continue;
        }
        if (i > lineStart && CanBreakBefore(chars, i)) lastBreak = i;
        // Spaces add to x but never wrap. With advances of 10 and a width of 30, "ab cd" reaches x
        // = 30 after the space; c would make 40, so the line breaks before c. The i > lineStart
        // test gives each line at least one character, without which a narrow box would loop
        // forever.
        if (wrap && !IsBreakingSpace(c.codePoint) && i > lineStart && x + c.advance > maxWidth + 1e-3f) {
            // With no break point on this line, the word is cut before the current character.
            std::size_t breakAt = lastBreak > lineStart ? lastBreak : i;
            lines.push_back({lineStart, breakAt});
            // The next line starts after the spaces the break swallowed.
            while (breakAt < chars.size() && IsBreakingSpace(chars[breakAt].codePoint)) ++breakAt;
            // Goes back to the break, so characters already passed are measured again on the new
            // line.
            i = lineStart = lastBreak = breakAt;
            x = 0;
            continue;
        }
        x += c.advance;
        ++i;
    }
    // Runs even for empty text or after a final newline, so there is at least one line.
    lines.push_back({lineStart, chars.size()});
    return lines;
}

void MeasureLines(std::vector<Line>& lines, const std::vector<LaidChar>& chars, const FaceMetrics& base,
                  float baseUpp, float lineSpacing) {
    float baseline = 0;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        Line& line = lines[li];
        // The base size counts only for empty lines; otherwise the first character replaces it, so
        // a line of small text can be lower than the base size.
        line.ascender = base.ascender * baseUpp;
        line.descender = base.descender * baseUpp;
        line.lineHeight = base.lineHeight * baseUpp;
        bool sized = false;
        std::size_t visibleEnd = line.begin;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const LaidChar& c = chars[i];
            if (!IsBreakingSpace(c.codePoint)) visibleEnd = i + 1;
            if (!sized) {  // the first character sets the line's metrics, the tallest the rest
                line.ascender = c.ascender, line.descender = c.descender, line.lineHeight = c.lineHeight;
                sized = true;
            }
            line.ascender = std::max(line.ascender, c.ascender);
            line.descender = std::min(line.descender, c.descender);
            line.lineHeight = std::max(line.lineHeight, c.lineHeight);
        }
        // Trailing spaces are left out of the width, so they do not shift centred or right-aligned
        // text.
        for (std::size_t i = line.begin; i < visibleEnd; ++i) line.width += chars[i].advance;
        // Line spacing leaves the first line alone: ascender 11, line height 16 and spacing 1 give
        // baselines 11, 27, 43.
        baseline += li == 0 ? line.ascender : line.lineHeight * lineSpacing;
        line.baseline = baseline;
    }
}

float BlockHeight(const std::vector<Line>& lines, std::size_t count) {
    if (count == 0) return 0;
    const Line& last = lines[count - 1];
    // Descenders are negative below the baseline: baseline 27 and descender -4 make 31.
    return last.baseline - last.descender;
}

float Snap(float v, float ppu) { return std::round(v * ppu) / ppu; }

}  // namespace

TextLayout LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& s) {
    TextLayout out;
    if (!s.font) return out;
    // Same fallback as in CharBuilder; the two must agree or quads would not match their glyphs'
    // pixel size.
    float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1.0f;
    CharBuilder builder(s);
    std::vector<LaidChar> chars = builder.Build(runs);
    out.atlasGeneration = Fonts::Atlas().Generation();

    std::vector<Line> lines = BreakLines(chars, s.box.x, s.horizontalOverflow == HorizontalWrapMode::Wrap);
    int basePixels = 0;
    float baseUpp = builder.BaseUnitsPerPixel(basePixels);
    MeasureLines(lines, chars, builder.MetricsAt(basePixels), baseUpp, s.lineSpacing);

    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    out.preferredSize = {widest, BlockHeight(lines, lines.size())};

    std::size_t shown = lines.size();
    // The first line is kept even when the box is too low for it.
    if (s.verticalOverflow == VerticalWrapMode::Truncate)
        while (shown > 1 && BlockHeight(lines, shown) > s.box.y + 1e-3f) --shown;
    out.lineCount = static_cast<int>(shown);
    float shownWidest = 0;
    for (std::size_t li = 0; li < shown; ++li) shownWidest = std::max(shownWidest, lines[li].width);
    float blockHeight = BlockHeight(lines, shown);
    out.size = {shownWidest, blockHeight};
    out.fits = shown == lines.size() && out.preferredSize.y <= s.box.y + 1e-3f && widest <= s.box.x + 1e-3f;

    int column = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
    // y points up. Middle with box 100 and block 40 gives top 70, leaving 30 above and below.
    float top = row == 0 ? s.box.y : row == 1 ? (s.box.y + blockHeight) * 0.5f : blockHeight;
    for (std::size_t li = 0; li < shown; ++li) {
        const Line& line = lines[li];
        float pen = column == 0 ? 0 : column == 1 ? (s.box.x - line.width) * 0.5f : s.box.x - line.width;
        pen = Snap(pen, ppu);
        float baseline = Snap(top - line.baseline, ppu);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const LaidChar& c = chars[i];
            const AtlasGlyph& g = c.glyph;
            if (g.width > 0 && !IsBreakingSpace(c.codePoint)) {
                GlyphQuad q;
                // Exactly the glyph's pixels on whole screen pixels: the atlas
                // is sampled texel for texel, never resampled.
                q.position = {Snap(pen, ppu) + static_cast<float>(g.bearingX) / ppu,
                              baseline + static_cast<float>(g.bearingY - g.height) / ppu,
                              static_cast<float>(g.width) / ppu, static_cast<float>(g.height) / ppu};
                // Worked out after Build has fetched every glyph, since the atlas may grow
                // meanwhile.
                q.uv = Fonts::Atlas().UvRect(g);
                q.color = c.run->color;
                q.face = g.face;
                q.codePoint = c.codePoint;
                out.glyphs.push_back(q);
            }
            // The pen keeps its fraction and only the quad is snapped, so rounding errors do not
            // add up along the line.
            pen += c.advance;
        }
    }
    return out;
}

TextLayout LayoutTextBestFit(const std::vector<TextRun>& runs, TextLayoutSettings s, int minSize, int maxSize) {
    minSize = std::max(1, minSize);
    maxSize = std::max(minSize, maxSize);
    // A run with a size of its own (<size=N>) shrinks in step with the rest:
    // a fixed size would keep the text from ever fitting.
    std::vector<TextRun> sized = runs;
    auto layoutAt = [&](int size) {
        const float ratio = static_cast<float>(size) / static_cast<float>(maxSize);
        // Scales from the caller's runs, not from the last try, so ratios do not compound.
        for (std::size_t i = 0; i < runs.size(); ++i)
            if (runs[i].size) sized[i].size = *runs[i].size * ratio;
        s.size = static_cast<float>(size);
        return LayoutText(sized, s);
    };
    int lo = minSize, hi = maxSize;
    while (lo < hi) {  // the largest size that fits; sizes below it fit as well
        // Rounds up: with lo 10 and hi 11, rounding down would try 10 forever.
        int mid = (lo + hi + 1) / 2;
        if (layoutAt(mid).fits)
            lo = mid;
        else
            hi = mid - 1;
    }
    // The last size tried may not be lo, so lay out once more.
    return layoutAt(lo);
}

}  // namespace engine

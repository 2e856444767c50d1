/*
 * Lays out short strings and checks the glyph quads, line counts and fit flag that come back, then
 * fills a glyph atlas directly and reads its pixels. A layout test passes Settings to LayoutText
 * or LayoutTextBestFit and measures the result with GlyphBounds, in box units with y growing
 * upwards from the lower edge of the box. Fonts is reached through static calls and remembers
 * failed lookups. The atlas tests build a GlyphAtlas of their own, so the heights and versions
 * they compare do not depend on text laid out elsewhere.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/log/log_capture.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"

using namespace engine;

namespace {

// Starts inside out, minimums at the largest float and maximums at its negative, so the first
// glyph replaces all four values. The initialisers read xMin, so it has to stay the first member.
// A layout without glyphs leaves xMin above xMax.
struct Bounds {
    float xMin = std::numeric_limits<float>::max(), yMin = xMin, xMax = -xMin, yMax = -xMin;
};

Bounds GlyphBounds(const TextLayout& layout) {
    Bounds b;
    for (const GlyphQuad& g : layout.glyphs) {
        b.xMin = std::min(b.xMin, g.position.XMin());
        b.yMin = std::min(b.yMin, g.position.YMin());
        b.xMax = std::max(b.xMax, g.position.XMax());
        b.yMax = std::max(b.yMax, g.position.YMax());
    }
    return b;
}

// Distinct baselines of the glyphs without descenders, top line first.
int LineCountOf(const TextLayout& layout) {
    // A top edge less than 8 units from one already kept joins that line, any other opens a new
    // one: tops of 100, 95 and 60 count as 2 lines.
    std::vector<float> tops;
    for (const GlyphQuad& g : layout.glyphs)
        if (std::none_of(tops.begin(), tops.end(), [&](float t) { return std::abs(t - g.position.YMax()) < 8; }))
            tops.push_back(g.position.YMax());
    return static_cast<int>(tops.size());
}

// Sets only what the tests vary; wrapping, truncation and alignment keep the defaults of
// TextLayoutSettings, which several tests rely on. An empty name asks for the default font. The
// settings hold a pointer to the font, not a copy.
TextLayoutSettings Settings(std::string_view font, Vec2 box, float size = 40) {
    TextLayoutSettings s;
    s.font = &Fonts::Get(font);
    s.size = size;
    s.box = box;
    return s;
}

// A glyph without a face counts as no match. The fragment "DejaVuSans.ttf" does not match
// "DejaVuSans-Bold.ttf", so it tells the regular file from the bold one.
bool FromFile(const GlyphQuad& g, std::string_view fragment) {
    return g.face && g.face->Path().find(fragment) != std::string::npos;
}

TEST(TextFonts, EnglishDrawsWithDejaVuAndJapaneseWithVlGothic) {
    TextLayout english = LayoutText(PlainRuns("Play"), Settings("", {600, 100}));
    ASSERT_EQ(english.glyphs.size(), 4u);
    for (const GlyphQuad& g : english.glyphs) EXPECT_TRUE(FromFile(g, "DejaVuSans.ttf")) << g.face->Path();

    TextLayout japanese = LayoutText(PlainRuns("レベル"), Settings("JapaneseFont", {600, 100}));
    // Three characters are nine bytes of UTF-8, so a count of 3 also shows that the text is
    // decoded before it is laid out.
    ASSERT_EQ(japanese.glyphs.size(), 3u);
    for (const GlyphQuad& g : japanese.glyphs) EXPECT_TRUE(FromFile(g, "VL-Gothic")) << g.face->Path();
}

// The fallback is chosen for each glyph, not for the whole string: the Latin letter stays with the
// default font while the ideograph beside it comes from the other.
TEST(TextFonts, MissingGlyphsComeFromTheOtherFont) {
    TextLayout mixed = LayoutText(PlainRuns("A日"), Settings("", {600, 100}));
    ASSERT_EQ(mixed.glyphs.size(), 2u);
    EXPECT_TRUE(FromFile(mixed.glyphs[0], "DejaVuSans.ttf"));
    EXPECT_TRUE(FromFile(mixed.glyphs[1], "VL-Gothic"));
}

TEST(TextFonts, BoldUsesTheBoldFileOrThickensTheOutline) {
    TextLayoutSettings s = Settings("", {600, 100});
    s.bold = true;
    TextLayout bold = LayoutText(PlainRuns("W"), s);
    ASSERT_EQ(bold.glyphs.size(), 1u);
    EXPECT_TRUE(FromFile(bold.glyphs[0], "DejaVuSans-Bold.ttf"));

    // For this font the test compares widths instead of file names: the same character must come
    // out wider in bold. at(0) throws on an empty layout, which fails the test instead of reading
    // past the end.
    TextLayoutSettings j = Settings("J", {600, 100});
    float regularWidth = LayoutText(PlainRuns("日"), j).glyphs.at(0).position.width;
    j.bold = true;
    float boldWidth = LayoutText(PlainRuns("日"), j).glyphs.at(0).position.width;
    EXPECT_GT(boldWidth, regularWidth);
}

TEST(TextFonts, UnknownFontLogsOnceAndFallsBackToTheDefault) {
    // The capture must exist before the first Get, where the one error is expected. The second Get
    // must stay silent, so the name has to be one that no earlier lookup has used.
    LogCapture log;
    const Font& a = Fonts::Get("Comic Something");
    const Font& b = Fonts::Get("Comic Something");
    // Comparing addresses shows that the fallback is the default font object itself, not a second
    // font that looks like it.
    EXPECT_EQ(&a, &Fonts::Get(""));
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Comic Something"));
    EXPECT_FALSE(LayoutText(PlainRuns("ok"), Settings("Comic Something", {600, 100})).glyphs.empty());
}

TEST(TextFonts, FontWhoseFileIsMissingLogsOnceAndFallsBackToTheDefault) {
    // The capture starts only after Register, so the single error it counts has to come from Get:
    // a missing file is reported when the font is first asked for.
    Fonts::Register("Vanished", "/nonexistent/Vanished.ttf");
    LogCapture log;
    const Font& font = Fonts::Get("Vanished");
    Fonts::Get("Vanished");
    EXPECT_EQ(&font, &Fonts::Get(""));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Vanished"));
}

TEST(TextWrapping, BreaksOnSpacesAndKeepsLinesInsideTheBox) {
    TextLayoutSettings s = Settings("", {260, 1000});
    TextLayout layout = LayoutText(PlainRuns("Automatic elimination of pairs"), s);
    // The exact number of lines depends on the font's metrics, so only a lower bound is asked for
    // here; the count reported is then checked against the glyphs' own positions.
    EXPECT_GE(layout.lineCount, 3);
    EXPECT_LE(GlyphBounds(layout).xMax, 260.5f);
    EXPECT_EQ(LineCountOf(layout), layout.lineCount);

    // With overflow the text stays on one line and runs past the 260 units. The box has height to
    // spare, so it is the width alone that makes fits false.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    TextLayout overflow = LayoutText(PlainRuns("Automatic elimination of pairs"), s);
    EXPECT_EQ(overflow.lineCount, 1);
    EXPECT_FALSE(overflow.fits);
}

TEST(TextWrapping, BreaksBetweenJapaneseCharactersButNotBeforeClosingMarks) {
    // Nine full-width characters fit a line; the tenth, a full stop, may not
    // begin the next line, so the ninth goes down with it.
    TextLayoutSettings s = Settings("J", {380, 1000});
    TextLayout layout = LayoutText(PlainRuns("あいうえおかきくけ。こさしすせそたちつてと"), s);
    // At size 40, nine characters take 360 of the 380 units and ten would take 400. The 21
    // characters therefore split into 8, 9 and 4, the second line starting with the character
    // moved down to go before the full stop.
    EXPECT_EQ(layout.lineCount, 3);
    EXPECT_LE(GlyphBounds(layout).xMax, 380.5f);
    std::vector<char32_t> lineStarts;
    // A glyph that starts within 10 units of the leftmost one begins a line; the next glyph on the
    // line starts about 40 units further on, well outside that margin.
    float leftmost = GlyphBounds(layout).xMin;
    for (const GlyphQuad& g : layout.glyphs)
        if (g.position.XMin() < leftmost + 10) lineStarts.push_back(g.codePoint);
    EXPECT_EQ(lineStarts, (std::vector<char32_t>{U'あ', U'け', U'ち'}));
}

TEST(TextWrapping, NewlinesBreakAndLongWordsSplit) {
    // The empty line between the two newlines counts although it has no glyph: a, b, nothing, c.
    EXPECT_EQ(LayoutText(PlainRuns("a\nb\n\nc"), Settings("", {600, 1000})).lineCount, 4);
    // The word has no space to break at, so it has to be split between letters to stay within 150
    // units.
    TextLayout split = LayoutText(PlainRuns("Supercalifragilistic"), Settings("", {150, 1000}));
    EXPECT_GE(split.lineCount, 3);
    EXPECT_LE(GlyphBounds(split).xMax, 150.5f);
}

TEST(TextWrapping, TruncatesLinesBelowTheBoxUnlessOverflowing) {
    TextLayoutSettings s = Settings("", {600, 100});
    TextLayout truncated = LayoutText(PlainRuns("one\ntwo\nthree\nfour"), s);
    // Two lines of size 40 fit in 100 units and a third does not, so the last two are dropped and
    // fits reports the loss. The glyphs that remain must not reach below the lower edge of the
    // box, at y = 0.
    EXPECT_EQ(truncated.lineCount, 2);
    EXPECT_FALSE(truncated.fits);
    EXPECT_GE(GlyphBounds(truncated).yMin, -0.5f);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(LayoutText(PlainRuns("one\ntwo\nthree\nfour"), s).lineCount, 4);
}

struct AlignCase {
    TextAnchor anchor;
    int column, row;  // 0 left/top, 1 centre, 2 right/bottom
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in
// messages; without it the struct would be printed as raw bytes.
void PrintTo(const AlignCase& c, std::ostream* os) { *os << "anchor " << static_cast<int>(c.anchor); }

class TextAlignment : public testing::TestWithParam<AlignCase> {};

// Measures the gap between the ink and each side of the box. An anchored side must have a small
// gap, and a centred axis two nearly equal ones: a difference below 6 puts the ink less than 3
// units off centre.
TEST_P(TextAlignment, PlacesTheBlockOnItsAnchor) {
    const Vec2 box{800, 400};
    TextLayoutSettings s = Settings("", box);
    s.alignment = GetParam().anchor;
    Bounds b = GlyphBounds(LayoutText(PlainRuns("Hello"), s));
    float left = b.xMin, right = box.x - b.xMax, top = box.y - b.yMax, bottom = b.yMin;
    // The 6 units leave room for the blank space a font keeps beside its letters.
    switch (GetParam().column) {
        case 0: EXPECT_LT(left, 6); break;
        case 1: EXPECT_NEAR(left, right, 6); break;
        case 2: EXPECT_LT(right, 6); break;
    }
    switch (GetParam().row) {  // the line box adds ascender and descender room around the ink
        case 0: EXPECT_LT(top, 14); break;
        case 1: EXPECT_NEAR(top, bottom, 14); break;
        case 2: EXPECT_LT(bottom, 14); break;
    }
}

// The expected column and row are written out for each anchor, so the test does not depend on the
// numeric order of TextAnchor.
INSTANTIATE_TEST_SUITE_P(NineAnchors, TextAlignment,
                         testing::Values(AlignCase{TextAnchor::UpperLeft, 0, 0}, AlignCase{TextAnchor::UpperCenter, 1, 0},
                                         AlignCase{TextAnchor::UpperRight, 2, 0}, AlignCase{TextAnchor::MiddleLeft, 0, 1},
                                         AlignCase{TextAnchor::MiddleCenter, 1, 1},
                                         AlignCase{TextAnchor::MiddleRight, 2, 1}, AlignCase{TextAnchor::LowerLeft, 0, 2},
                                         AlignCase{TextAnchor::LowerCenter, 1, 2},
                                         AlignCase{TextAnchor::LowerRight, 2, 2}));

TEST(TextRuns, MarkupSizesAndColoursReachTheGlyphs) {
    TextLayout layout = LayoutText(ParseRichText("H<size=80><color=#F55443>H</color></size>"), Settings("", {800, 400}));
    ASSERT_EQ(layout.glyphs.size(), 2u);
    // An untagged glyph carries no colour at all, which differs from carrying white: the caller
    // can still give it the colour of the whole text.
    EXPECT_FALSE(layout.glyphs[0].color.has_value());
    ASSERT_TRUE(layout.glyphs[1].color.has_value());
    EXPECT_EQ(Color32(*layout.glyphs[1].color), (Color32{0xF5, 0x54, 0x43}));
    // The tag's 80 against the base size of 40 gives 2; the tolerance allows for outlines rounded
    // to whole pixels.
    EXPECT_NEAR(layout.glyphs[1].position.height / layout.glyphs[0].position.height, 2.0f, 0.1f);
}

TEST(TextRuns, RasterisesAtThePixelSizeButMeasuresInBoxUnits) {
    TextLayoutSettings s = Settings("", {800, 400}, 80);
    TextLayout full = LayoutText(PlainRuns("E"), s);
    // At half a pixel per unit the 80-unit letter is rasterised at 40 pixels, while its quad keeps
    // its size in box units. One pixel is then 2 units, hence the tolerance of 2.5 on the height.
    s.pixelsPerUnit = 0.5f;
    TextLayout half = LayoutText(PlainRuns("E"), s);
    ASSERT_EQ(full.glyphs.size(), 1u);
    ASSERT_EQ(half.glyphs.size(), 1u);
    EXPECT_NEAR(half.glyphs[0].position.height, full.glyphs[0].position.height, 2.5f);
    auto atlasHeight = static_cast<float>(Fonts::Atlas().GetTexture()->Height());
    // uv is a fraction of the atlas, so multiplying by the atlas height gives texels. The
    // half-scale glyph covers half as many, which the factor 2 makes up for.
    EXPECT_NEAR(half.glyphs[0].uv.height * atlasHeight * 2, full.glyphs[0].uv.height * atlasHeight, 2.5f);
}

TEST(TextBestFit, ShrinksLongTextToFitAndKeepsShortTextAtTheLargestSize) {
    TextLayoutSettings s = Settings("", {300, 100});
    TextLayout shortText = LayoutTextBestFit(PlainRuns("Go"), s, 10, 60);
    EXPECT_TRUE(shortText.fits);
    // The short text fits at the upper limit of 60, so its ink must be as tall as in a plain
    // layout at that size.
    TextLayout big = LayoutText(PlainRuns("Go"), Settings("", {300, 100}, 60));
    EXPECT_NEAR(GlyphBounds(shortText).yMax - GlyphBounds(shortText).yMin, GlyphBounds(big).yMax - GlyphBounds(big).yMin, 0.5f);

    // A size set by a tag has to shrink along with the rest. Held at 54, the sentence is too wide
    // for one line of 300 units, and two lines of that size are taller than 100.
    for (const char* markup : {"Recall objects in the boxes", "<size=54>Recall objects in the boxes</size>"}) {
        TextLayout longText = LayoutTextBestFit(ParseRichText(markup), s, 10, 60);
        EXPECT_TRUE(longText.fits) << markup;
        EXPECT_LE(GlyphBounds(longText).xMax, 300.5f) << markup;
        EXPECT_GE(GlyphBounds(longText).yMin, -0.5f) << markup;
    }
}

TEST(TextAtlas, GlyphsAreWhiteWithCoverageInAlphaAndBumpTheVersion) {
    GlyphAtlas atlas(64);
    const FontFace* face = Fonts::Get("").Regular();
    ASSERT_NE(face, nullptr);
    std::uint64_t before = atlas.GetTexture()->Version();
    AtlasGlyph g = atlas.Get(*face, face->GlyphIndex(U'M'), 48, false);
    EXPECT_GT(atlas.GetTexture()->Version(), before);
    ASSERT_GT(g.width, 0);
    const auto& px = atlas.GetTexture()->Pixels();
    int covered = 0;
    // Pixels are four bytes each with alpha last. The first byte must be 255 even where the glyph
    // has no coverage, so that blending at an edge changes only the alpha and leaves no dark
    // fringe.
    for (std::size_t i = 0; i < px.size(); i += 4) {
        EXPECT_EQ(px[i], 255);
        covered += px[i + 3] > 128;
    }
    // More than a quarter of the glyph's rectangle must be solid: for one of 40 by 36 pixels, more
    // than 360.
    EXPECT_GT(covered, g.width * g.height / 4);
    // The same glyph again is found, not added.
    std::uint64_t after = atlas.GetTexture()->Version();
    // The same four arguments must give the same place, and the version must stand still, since
    // nothing was drawn into the texture.
    AtlasGlyph again = atlas.Get(*face, face->GlyphIndex(U'M'), 48, false);
    EXPECT_EQ(again.x, g.x);
    EXPECT_EQ(atlas.GetTexture()->Version(), after);
}

TEST(TextAtlas, GrowsDownwardsKeepingEarlierGlyphs) {
    GlyphAtlas atlas(64);
    const FontFace* face = Fonts::Get("J").Regular();
    ASSERT_NE(face, nullptr);
    AtlasGlyph first = atlas.Get(*face, face->GlyphIndex(U'あ'), 60, false);
    std::vector<std::uint8_t> firstPixels;
    // Reads the alpha bytes at the glyph's x and y and asks for the pixels afresh on each call, as
    // growing may have moved them. The row length is the constant kWidth, so added height leaves
    // earlier positions valid.
    auto copyGlyph = [&](const AtlasGlyph& g) {
        std::vector<std::uint8_t> out;
        const auto& px = atlas.GetTexture()->Pixels();
        for (int r = 0; r < g.height; ++r)
            for (int c = 0; c < g.width; ++c)
                out.push_back(px[(static_cast<std::size_t>(g.y + r) * GlyphAtlas::kWidth + static_cast<std::size_t>(g.x + c)) * 4 + 3]);
        return out;
    };
    firstPixels = copyGlyph(first);
    // Eighty more glyphs at size 60 cannot fit in the first 64 rows, so the atlas has to grow.
    for (char32_t c = U'ぃ'; c < U'ぃ' + 80; ++c) atlas.Get(*face, face->GlyphIndex(c), 60, false);
    EXPECT_GT(atlas.GetTexture()->Height(), 64);
    // The generation must stay 0 while the height grows, and the first glyph must still be found,
    // byte for byte, at the place it was given before.
    EXPECT_EQ(atlas.Generation(), 0);
    EXPECT_EQ(copyGlyph(first), firstPixels);
}

// Filtering reads a texel past each edge of a glyph: that texel is clear on
// every side, for the first glyph of the atlas (at its corner, where the
// texture would clamp) as for any other, so a glyph draws alike wherever it
// was packed.
TEST(TextAtlas, EveryGlyphHasAClearTexelOnEachSide) {
    GlyphAtlas atlas(64);
    const FontFace* face = Fonts::Get("").Regular();
    ASSERT_NE(face, nullptr);
    const auto& px = atlas.GetTexture()->Pixels();
    auto alpha = [&](int x, int y) {
        return px[(static_cast<std::size_t>(y) * GlyphAtlas::kWidth + static_cast<std::size_t>(x)) * 4 + 3];
    };
    for (char32_t c : std::u32string(U"MWgjQ|")) {
        const AtlasGlyph g = atlas.Get(*face, face->GlyphIndex(c), 40, false);
        ASSERT_GT(g.width, 0);
        // These stop the test rather than only record a failure: with x or y at 0 the reads below
        // would use a coordinate of -1.
        ASSERT_GE(g.x, 1) << "nothing to the left";
        ASSERT_GE(g.y, 1) << "nothing above";
        // The loops run from one texel before the glyph to one past it, so the corners are covered
        // too; filtering at a corner also reads the diagonal neighbour. A glyph at x = 1 with
        // width 5 has columns 0 and 6 checked.
        for (int row = g.y - 1; row <= g.y + g.height; ++row) {
            EXPECT_EQ(alpha(g.x - 1, row), 0);
            EXPECT_EQ(alpha(g.x + g.width, row), 0);
        }
        for (int col = g.x - 1; col <= g.x + g.width; ++col) {
            EXPECT_EQ(alpha(col, g.y - 1), 0);
            EXPECT_EQ(alpha(col, g.y + g.height), 0);
        }
    }
}

}  // namespace

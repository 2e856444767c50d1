/*
 * Runs a table of markup strings through ParseRichText and compares the resulting runs with the
 * expected ones. A run is a stretch of text with one look: an optional colour, an optional size
 * and a bold flag. The table covers tags that work, tags that nest and text that only resembles a
 * tag.
 */
#include <gtest/gtest.h>

#include "engine/text/rich_text.h"

using namespace engine;

namespace {

struct ExpectedRun {
    // Not explicit and with defaults for everything but the text, so the table can write a plain
    // run as {"e"} and name only what differs.
    ExpectedRun(std::string t, std::optional<Color32> c = {}, std::optional<float> s = {}, bool b = false)
        : text(std::move(t)), color(c), size(s), bold(b) {}
    std::string text;
    std::optional<Color32> color;
    std::optional<float> size;
    bool bold;
};

struct MarkupCase {
    const char* name;
    const char* markup;
    std::vector<ExpectedRun> runs;
};

// GoogleTest finds this function by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.name; }

class RichTextParsing : public testing::TestWithParam<MarkupCase> {};

TEST_P(RichTextParsing, SplitsIntoRunsWithTheirLook) {
    std::vector<TextRun> got = ParseRichText(GetParam().markup);
    const std::vector<ExpectedRun>& want = GetParam().runs;
    // Stops the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        EXPECT_EQ(got[i].text, want[i].text);
        // Stops before an empty optional is dereferenced below.
        ASSERT_EQ(got[i].color.has_value(), want[i].color.has_value());
        if (want[i].color) {
            EXPECT_EQ(Color32(*got[i].color), *want[i].color);
        }
        // Two empty optionals compare equal, so a run without its own size needs no separate
        // check.
        EXPECT_EQ(got[i].size, want[i].size);
        EXPECT_EQ(got[i].bold, want[i].bold);
    }
}

// In NestedTags the look builds up and unwinds: a has size 50, b adds blue, c adds bold, then d is
// back to size 50 alone and e is plain. A tag that is not accepted stays in the text letter for
// letter and does not split it, so three bad sizes in a row still give one run. An unclosed tag
// that is valid holds to the end. The last argument names each test after its case, so names must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParsing,
    testing::Values(
        MarkupCase{"Plain", "Level 12", {{"Level 12"}}},
        MarkupCase{"ColourThenPlain", "  <color=#F55443>HARD LEVEL</color>!",
                   {{"  "}, {"HARD LEVEL", Color32{0xF5, 0x54, 0x43}}, {"!"}}},
        MarkupCase{"ColourWithAlpha", "<color=#00FF0080>x</color>", {{"x", Color32{0, 255, 0, 128}}}},
        MarkupCase{"LowerCaseHexAndName", "<color=#ff8000>a</color><color=red>b</color>",
                   {{"a", Color32{255, 128, 0}}, {"b", Color32{255, 0, 0}}}},
        MarkupCase{"NestedTags", "<size=50>a<color=#0000FF>b<b>c</b></color>d</size>e",
                   {{"a", {}, 50.0f},
                    {"b", Color32{0, 0, 255}, 50.0f},
                    {"c", Color32{0, 0, 255}, 50.0f, true},
                    {"d", {}, 50.0f},
                    {"e"}}},
        MarkupCase{"InnerColourWins", "<color=#FF0000>r<color=#00FF00>g</color>r</color>",
                   {{"r", Color32{255, 0, 0}}, {"g", Color32{0, 255, 0}}, {"r", Color32{255, 0, 0}}}},
        MarkupCase{"FractionalSize", "<size=40.5>Claim</size>", {{"Claim", {}, 40.5f}}},
        MarkupCase{"UnclosedTagRunsToTheEnd", "a<b>bold", {{"a"}, {"bold", {}, {}, true}}},
        MarkupCase{"UnknownTagIsText", "<i>x</i>", {{"<i>x</i>"}}},
        MarkupCase{"UnknownColourIsText", "<color=banana>x</color>", {{"<color=banana>x</color>"}}},
        MarkupCase{"ShortHexIsText", "<color=#FFF>x</color>", {{"<color=#FFF>x</color>"}}},
        MarkupCase{"BadHexDigitIsText", "<color=#GG0000>x", {{"<color=#GG0000>x"}}},
        MarkupCase{"BadSizesAreText", "<size=abc>a<size=-3>b<size=0>c", {{"<size=abc>a<size=-3>b<size=0>c"}}},
        MarkupCase{"CloseWithoutOpenIsText", "a</b></color></size>", {{"a</b></color></size>"}}},
        MarkupCase{"LoneBracketsAreText", "1 < 2 > 0", {{"1 < 2 > 0"}}},
        MarkupCase{"UnterminatedTagIsText", "x<color=#FF0000", {{"x<color=#FF0000"}}},
        MarkupCase{"TagAfterLoneBracket", "a<<b>c", {{"a<"}, {"c", {}, {}, true}}},
        MarkupCase{"EmptyText", "", {}}),
    [](const testing::TestParamInfo<MarkupCase>& p) { return std::string(p.param.name); });

}  // namespace

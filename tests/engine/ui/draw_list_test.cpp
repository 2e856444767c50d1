/*
 * Builds small canvases through the scene, turns them into a draw list and checks its vertices,
 * indices and commands. MakeGraphic adds a coloured graphic to a box, and Build runs the draw
 * source over the whole scene into one list that the fixture reuses. The expected positions rest
 * on a screen at half scale, 540 by 960 pixels for a canvas of 1080 by 1920 units. A simple
 * graphic gives four vertices and six indices, and neighbours with the same texture share a
 * command.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/canvas_draw_source.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using namespace engine::testing_ui;

namespace {

class DrawListTest : public UiTest {
protected:
    DrawListTest() : source_(GetScene()) {}

    // The graphic belongs to the scene object made here; the reference returned lets a test set
    // the remaining fields before it calls Build.
    template <class G = Image>
    G& MakeGraphic(const char* name, Transform& parent, Vec2 position, Vec2 size, Color color = Color::White()) {
        G& g = MakeBox(name, parent, position, size).GetObject().template AddComponent<G>();
        g.color = color;
        return g;
    }
    // Returns the fixture's own list, which the next Build overwrites. A test that compares two
    // frames has to copy the first.
    const UiDrawList& Build() {
        source_.BuildDrawList(list_);
        return list_;
    }

    CanvasDrawSource source_;
    UiDrawList list_;
};

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kYellow{1, 1, 0}, kCyan{0, 1, 1};

TEST_F(DrawListTest, CanvasesDrawBySortingOrderThenHierarchy) {
    RectTransform& top = MakeCanvas("Top", 5);
    RectTransform& back = MakeCanvas("Back", 0);
    MakeGraphic("Popup", top, {0, 0}, {100, 100}, kRed);
    Image& panel = MakeGraphic("Panel", back, {0, 0}, {100, 100}, kGreen);
    MakeGraphic("Icon", panel.GetTransform(), {0, 0}, {50, 50}, Color::White());
    RectTransform& overlay = MakeBox("Overlay", back, {0, 0}, {100, 100});
    Canvas& lifted = overlay.GetObject().AddComponent<Canvas>();
    // Takes the nested canvas out of its parent's order, so at 10 it draws above Top at 5 although
    // it sits inside Back at 0.
    lifted.overrideSorting = true;
    lifted.sortingOrder = 10;
    MakeGraphic("Tutorial", overlay, {0, 0}, {100, 100}, kCyan);
    MakeGraphic("Badge", back, {0, 0}, {100, 100}, kYellow);
    MakeGraphic("Hidden", back, {0, 0}, {100, 100}).GetObject().SetActive(false);
    MakeGraphic("Off", back, {0, 0}, {100, 100}).SetEnabled(false);

    const UiDrawList& list = Build();
    std::vector<Color32> order;
    // Each quad has four vertices and each visible graphic its own colour, so the first vertex of
    // a quad tells which graphic it is. Back gives green, white and yellow, then Top gives red and
    // the lifted canvas cyan; the inactive object and the disabled graphic give nothing.
    for (std::size_t i = 0; i < list.vertices.size(); i += 4) order.push_back(list.vertices[i].color);
    EXPECT_EQ(order, (std::vector<Color32>{Color32(kGreen), Color32(Color::White()), Color32(kYellow), Color32(kRed),
                                           Color32(kCyan)}));
    // All untextured: one command covers everything.
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].indexCount, 5u * 6u);
    EXPECT_EQ(list.commands[0].texture, nullptr);
}

TEST_F(DrawListTest, VerticesAreScreenPixelsFromTheLowerLeft) {
    RectTransform& canvas = MakeCanvas("Canvas");
    // The position is the box's centre measured from the canvas centre: 540 - 340 - 100 = 100
    // across and 960 - 860 - 50 = 50 up. Half scale turns this into pixel (50, 25), with the
    // opposite corner at (150, 75).
    MakeGraphic("Box", canvas, {-340, -860}, {200, 100});  // lower left at canvas (100, 50)
    const UiDrawList& list = Build();
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_EQ(list.vertices[0].position, (Vec2{50, 25}));
    EXPECT_EQ(list.vertices[2].position, (Vec2{150, 75}));
    EXPECT_EQ(list.vertices[0].uv, (Vec2{0, 0}));
    EXPECT_EQ(list.vertices[2].uv, (Vec2{1, 1}));
    ASSERT_EQ(list.indices.size(), 6u);
}

TEST_F(DrawListTest, CanvasGroupAlphaMultipliesDownTheTree) {
    RectTransform& canvas = MakeCanvas("Canvas");
    Image& panel = MakeGraphic("Panel", canvas, {0, 0}, {400, 400});
    panel.GetObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Image& icon = MakeGraphic("Icon", panel.GetTransform(), {0, 0}, {100, 100}, Color{1, 1, 1, 0.8f});
    icon.GetObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Image& gone = MakeGraphic("Gone", canvas, {0, 0}, {100, 100});
    gone.GetObject().AddComponent<CanvasGroup>().alpha = 0;
    // A screen-sized flash at rest: no pixel to change, a screen of fill saved.
    MakeGraphic("Flash", canvas, {0, 0}, {1080, 1920}, Color{1, 0, 0, 0});

    const UiDrawList& list = Build();
    ASSERT_EQ(list.vertices.size(), 8u) << "a fully transparent group or graphic draws nothing";
    ASSERT_EQ(list.indices.size(), 12u);
    // The panel's 0.5 of 255 rounds to 128. The icon multiplies its own alpha by both groups, 0.8
    // × 0.5 × 0.5 = 0.2, which gives 51.
    EXPECT_EQ(list.vertices[0].color.a, 128);
    EXPECT_EQ(list.vertices[4].color.a, 51);
}

TEST_F(DrawListTest, ConsecutiveGraphicsShareACommandPerTexture) {
    RectTransform& canvas = MakeCanvas("Canvas");
    auto sheet = std::make_shared<Texture>(64, 64);
    auto other = std::make_shared<Texture>(64, 64);
    // The sprite covers 32 of the sheet's 64 pixels each way, so its quad ends at uv 0.5 rather
    // than 1.
    auto sprite = std::make_shared<Sprite>(Sprite{"a", sheet, {0, 0, 32, 32}, {}, 100});
    MakeGraphic("A", canvas, {0, 0}, {10, 10}).sprite = sprite;
    MakeGraphic("B", canvas, {0, 0}, {10, 10}).sprite = sprite;
    MakeGraphic<RawImage>("C", canvas, {0, 0}, {10, 10}).texture = other;
    const UiDrawList& list = Build();
    // The first two graphics share a texture and merge into one command of 12 indices; the third
    // changes the texture, so a second command starts at index 12.
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].texture, sheet);
    EXPECT_EQ(list.commands[0].indexCount, 12u);
    EXPECT_EQ(list.commands[1].texture, other);
    EXPECT_EQ(list.commands[1].firstIndex, 12u);
    EXPECT_EQ(list.vertices[2].uv, (Vec2{0.5f, 0.5f}));  // the sprite's part of the sheet
}

TEST_F(DrawListTest, ShadowAndOutlineDrawTintedCopiesBeneath) {
    RectTransform& canvas = MakeCanvas("Canvas");
    Image& shadowed = MakeGraphic("Shadowed", canvas, {0, 0}, {100, 100}, Color{1, 1, 1, 0.5f});
    Shadow& shadow = shadowed.GetObject().AddComponent<Shadow>();
    shadow.effectDistance = {4, -4};
    shadow.effectColor = Color{0, 0, 0, 1};
    const UiDrawList& one = Build();
    ASSERT_EQ(one.vertices.size(), 8u);
    // The copy's vertices come before the graphic's own, so the graphic is painted over its
    // shadow.
    EXPECT_EQ(one.vertices[0].position - one.vertices[4].position, (Vec2{2, -2}));  // 4 units at half scale
    EXPECT_EQ(one.vertices[0].color, (Color32{0, 0, 0, 128}));  // fades with the graphic
    EXPECT_EQ(one.vertices[4].color, (Color32{255, 255, 255, 128}));

    shadowed.GetObject().AddComponent<Outline>().effectColor = kBlue;
    // This is the same list object as the one checked above, now refilled, so the checks on the
    // shadow alone had to come first.
    const UiDrawList& both = Build();
    // The outline keeps the two quads it receives and adds four shifted copies of both: 2 × 5 = 10
    // quads, or 40 vertices. The copies fill vertices 0 to 31, the shadow starts at 32 and the
    // graphic at 36.
    EXPECT_EQ(both.vertices.size(), 8u * 5u);
    // Effects apply in order: the outline goes round the shadow and the graphic.
    EXPECT_EQ(both.vertices[0].color, (Color32{0, 0, 255, 128}));
    EXPECT_EQ(both.vertices[32].color, (Color32{0, 0, 0, 128}));
    EXPECT_EQ(both.vertices[36].color, (Color32{255, 255, 255, 128}));
}

TEST_F(DrawListTest, TextDrawsGlyphsFromTheAtlasInsideItsRectangle) {
    RectTransform& canvas = MakeCanvas("Canvas");
    Text& english = MakeGraphic<Text>("Title", canvas, {0, 200}, {800, 200}, kRed);
    english.text = "Level <color=#00FF00>12</color>";
    english.fontSize = 80;
    english.alignment = TextAnchor::MiddleCenter;
    Text& japanese = MakeGraphic<Text>("Jp", canvas, {0, -200}, {800, 200});
    japanese.text = "レベル";
    japanese.font = "JPFont";
    japanese.fontSize = 80;

    const UiDrawList& list = Build();
    // Both fonts draw from one atlas, so two texts in different fonts still share a command.
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, Fonts::Atlas().GetTexture());
    // The space and the colour tags give no quads, which leaves seven glyphs for the first text
    // and three for the second.
    EXPECT_EQ(list.vertices.size(), (7u + 3u) * 4u);
    for (std::size_t i = 0; i < 7 * 4; ++i) {
        Vec2 p = list.vertices[i].position;
        // The box is 800 by 200 units, centred 200 above the middle of the canvas. It spans 140 to
        // 940 across and 1060 to 1260 up, which is 70 to 470 and 530 to 630 in pixels.
        EXPECT_GE(p.x, 70 - 0.5f);
        EXPECT_LE(p.x, 470 + 0.5f);
        EXPECT_GE(p.y, 530 - 0.5f);
        EXPECT_LE(p.y, 630 + 0.5f);
    }
    EXPECT_EQ(list.vertices[0].color, Color32(kRed));
    // The seventh quad is the last digit, inside the colour tag, so the tag's green replaces the
    // red of the text.
    EXPECT_EQ(list.vertices[6 * 4].color, Color32(kGreen));
    // Rasterised for the half-scale screen: an 80-unit capital is about 29 pixels tall.
    float capital = list.vertices[1].position.y - list.vertices[0].position.y;
    EXPECT_NEAR(capital, 29, 2);
}

// A text laid out early in a frame whose later text makes the glyph atlas
// grow still draws from where its glyphs are: the frame comes out as the
// next one, drawn with every glyph already in place, does.
TEST_F(DrawListTest, TextBeforeTheAtlasGrowsInTheSameFrameDrawsFromTheRightPlace) {
    RectTransform& canvas = MakeCanvas("Canvas");
    Text& early = MakeGraphic<Text>("Early", canvas, {0, 600}, {900, 200});
    early.text = "Level 12";
    early.fontSize = 80;
    Text& late = MakeGraphic<Text>("Late", canvas, {0, -200}, {1000, 1400});
    late.fontSize = 200;
    Build();  // the early text's glyphs are in the atlas now

    // Glyphs never asked for before, until one frame has to grow the atlas.
    const GlyphAtlas& atlas = Fonts::Atlas();
    // Three-byte UTF-8, which covers the kana and the CJK ideographs.
    auto utf8 = [](char32_t c) {
        // For example, U+4E00 becomes the bytes E4 B8 80. The pattern holds only from U+0800 to
        // U+FFFF, where UTF-8 takes three bytes.
        return std::string{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                           static_cast<char>(0x80 | (c & 0x3F))};
    };
    char32_t next = 0x4E00;  // ideographs: thousands of glyphs no other text asks for
    for (int attempt = 0; attempt < 50; ++attempt) {
        // Noted before the build, so that a change in either shows that this very frame altered
        // the atlas while the early text was already laid out.
        const int height = atlas.GetTexture()->Height(), generation = atlas.Generation();
        std::string fresh;
        for (int i = 0; i < 40; ++i) fresh += utf8(next++);
        late.text = fresh;
        late.font = "J";
        // A copy, not a reference: the next Build refills the same list, and the comparison would
        // then be of the list with itself.
        const UiDrawList grown = Build();
        if (atlas.GetTexture()->Height() == height && atlas.Generation() == generation) continue;
        // Nothing has changed since the last build and the glyphs are now in the atlas, so this
        // frame shows where everything belongs.
        const UiDrawList settled = Build();
        ASSERT_EQ(grown.vertices.size(), settled.vertices.size());
        for (std::size_t i = 0; i < grown.vertices.size(); ++i) {
            // uv is a fraction of the atlas height, so coordinates worked out before the atlas
            // grew would point at the wrong rows afterwards.
            EXPECT_EQ(grown.vertices[i].uv, settled.vertices[i].uv) << "vertex " << i;
            EXPECT_EQ(grown.vertices[i].position, settled.vertices[i].position) << "vertex " << i;
        }
        // One frame that changes the atlas is enough. The failure below is reached only if 50
        // rounds of 40 new characters, 2000 in all, never cause one.
        return;
    }
    FAIL() << "the atlas never grew";
}

// Glyphs land on whole screen pixels, a pixel of the atlas to a pixel of the
// screen, wherever the text sits, so a label looks the same at every place.
TEST_F(DrawListTest, GlyphsAreWholePixelsOnWholePixels) {
    RectTransform& canvas = MakeCanvas("Canvas");
    Text& label = MakeGraphic<Text>("Label", canvas, {0.7f, 0.3f}, {601, 203});  // half pixels at this scale
    label.text = "Stars 45";
    label.fontSize = 45;  // 22.5 pixels: rasterised at 23
    label.alignment = TextAnchor::MiddleCenter;
    label.GetTransform().SetLocalScale({1, 1, 1});
    const UiDrawList& list = Build();
    // Without this check an empty list would skip the loop and pass with nothing tested.
    ASSERT_FALSE(list.vertices.empty());
    const float atlasWidth = static_cast<float>(Fonts::Atlas().GetTexture()->Width());
    const float atlasHeight = static_cast<float>(Fonts::Atlas().GetTexture()->Height());
    for (std::size_t q = 0; q < list.vertices.size(); q += 4) {
        const UiVertex& lowerLeft = list.vertices[q];
        const UiVertex& upperRight = list.vertices[q + 2];
        EXPECT_FLOAT_EQ(lowerLeft.position.x, std::round(lowerLeft.position.x));
        EXPECT_FLOAT_EQ(lowerLeft.position.y, std::round(lowerLeft.position.y));
        // The quad must be as many pixels wide as the texels it samples. Texel counts are whole
        // numbers, so with the lower left corner on a whole pixel the upper right one lands on a
        // whole pixel too.
        EXPECT_NEAR(upperRight.position.x - lowerLeft.position.x, (upperRight.uv.x - lowerLeft.uv.x) * atlasWidth, 1e-3f);
        EXPECT_NEAR(upperRight.position.y - lowerLeft.position.y, (upperRight.uv.y - lowerLeft.uv.y) * atlasHeight, 1e-3f);
    }
}

}  // namespace

/*
 * Lays out a widget's string and turns the glyphs into quads. Settings gathers the fields and the
 * rectangle's size, Layout parses the string and runs the layout, and both drawing and
 * PreferredHeight go through Layout, so they agree on line breaks at the same scale.
 */
#include "engine/ui/text.h"

#include "engine/ui/rect_transform.h"

namespace engine {

TextLayoutSettings Text::Settings(float pixelsPerUnit) const {
    TextLayoutSettings s;
    s.font = &Fonts::Get(font);
    s.size = static_cast<float>(fontSize);
    s.bold = fontStyle == FontStyle::Bold;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.lineSpacing = lineSpacing;
    const RectTransform* rt = GetRectTransform();
    // Without a rectangle the box is empty, yet layout can still be asked for.
    s.box = rt ? rt->Rect().Size() : Vec2{};
    s.pixelsPerUnit = pixelsPerUnit;
    return s;
}

TextLayout Text::Layout(float pixelsPerUnit) const {
    std::vector<TextRun> runs = supportRichText ? ParseRichText(text) : PlainRuns(text);
    TextLayoutSettings s = Settings(pixelsPerUnit);
    if (resizeTextForBestFit) return LayoutTextBestFit(runs, s, resizeTextMinSize, resizeTextMaxSize);
    return LayoutText(runs, s);
}

void Text::PopulateMesh(UiMesh& mesh, const GraphicContext& context) const {
    const RectTransform* rt = GetRectTransform();
    if (!rt || text.empty()) return;
    // Glyph positions count from the box's lower left corner, while the mesh is relative to the
    // pivot.
    Vec2 origin = rt->Rect().Min();
    Color base = DrawColor();
    for (const GlyphQuad& g : Layout(context.pixelsPerUnit).glyphs) {
        Color c = base;
        // A marked-up colour replaces the widget's hue but still takes the tint; base.a already
        // includes the tint's alpha.
        if (g.color) c = Color{g.color->r * Tint().r, g.color->g * Tint().g, g.color->b * Tint().b, g.color->a * base.a};
        Rect p = g.position;
        p.x += origin.x;
        p.y += origin.y;
        mesh.AddQuad(p, g.uv, Color32(c));
    }
}

float Text::PreferredWidth() const {
    std::vector<TextRun> runs = supportRichText ? ParseRichText(text) : PlainRuns(text);
    TextLayoutSettings s = Settings(1);
    // Overrides the widget's own mode so that the box's width does not limit the result.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    return LayoutText(runs, s).preferredSize.x;
}

float Text::PreferredHeight() const { return Layout(1).preferredSize.y; }

}  // namespace engine

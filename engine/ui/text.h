#pragma once

#include <memory>
#include <string>

#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

// A text in its rectangle. The font is a name (see Fonts: a name beginning
// with "J" is the Japanese font); sizes are canvas units. With rich text on,
// <color=#RRGGBB>, <color=#RRGGBBAA>, <size=N> and <b> apply (see
// ParseRichText); a marked-up colour keeps its own hue, and its alpha is
// multiplied by the widget's. Glyphs are rasterised at the canvas's pixel
// size, so they stay sharp on every screen.
class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold };

    std::string text;
    std::string font = std::string(Fonts::kDefaultName);
    int fontSize = 40;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;  // the largest size in [min, max] that fits the rectangle
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    std::shared_ptr<Texture> MainTexture() const override { return Fonts::Atlas().GetTexture(); }
    void PopulateMesh(UiMesh& mesh, const GraphicContext& context) const override;
    bool SnapsToPixels() const override { return true; }

    // The layout as drawn at this many pixels per canvas unit.
    TextLayout Layout(float pixelsPerUnit = 1) const;
    // The size of all the text, unwrapped lines as wide as they run.
    float PreferredWidth() const;
    float PreferredHeight() const;

private:
    TextLayoutSettings Settings(float pixelsPerUnit) const;
};

}  // namespace engine

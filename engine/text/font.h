#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/text/font_face.h"

namespace engine {

// A named font: a regular face and, when the family ships one, a bold face
// (otherwise bold is the regular outline thickened). A font whose file could
// not be opened has no faces and draws nothing.
class Font {
public:
    Font(std::string name, std::unique_ptr<FontFace> regular, std::unique_ptr<FontFace> bold);

    const std::string& Name() const { return name_; }
    bool Usable() const { return regular_ != nullptr; }
    const FontFace* Regular() const { return regular_.get(); }
    // Metrics of the regular face; a fixed estimate for an unusable font.
    FaceMetrics Metrics(int pixelSize) const;

    struct FaceChoice {
        const FontFace* face;
        unsigned glyphIndex;
        bool embolden;
    };
    // The face and glyph this font draws the code point with; none when it has
    // no such glyph.
    std::optional<FaceChoice> Find(char32_t codePoint, bool bold) const;

private:
    std::string name_;
    std::unique_ptr<FontFace> regular_;
    std::unique_ptr<FontFace> bold_;
};

}  // namespace engine

/*
 * Makes one recipe for each digit and capital letter, differing only in glyph, name and colour.
 */
#include "game/content/text_models.h"

#include <string>

#include "game/content/glyphs.h"
#include "game/content/palette.h"

namespace game::content {

using namespace palette;

namespace {

// The count must match the % 10 in GlyphModel.
const NamedColor kGlyphColors[] = {kRed, kOrange, kYellow, kGreen, kSky, kBlue, kPurple, kPink, kTeal, kLime};

ModelRecipe GlyphModel(std::string name, char glyph, int colorIndex) {
    const NamedColor& c = kGlyphColors[colorIndex % 10];
    engine::Color color = c.color;
    return {std::move(name), "glyph" + std::string(1, glyph), std::string(c.name), color, rest::kFaceUp, 0.46f,
            Finish::Plastic, [glyph, color](ModelMesh& m) { m.Add(GlyphShape(glyph, 0.2f, 0.22f), color); }};
}

}  // namespace

std::vector<ModelRecipe> TextModels() {
    std::vector<ModelRecipe> out;
    for (char d = '0'; d <= '9'; ++d) out.push_back(GlyphModel("number" + std::string(1, d), d, d - '0'));
    // Steps of 3 share no factor with 10, so ten letters in a row get ten different colours: A
    // takes index 1, B 4, C 7, D 0, and K is back at 1.
    for (char l = 'A'; l <= 'Z'; ++l) out.push_back(GlyphModel("Text" + std::string(1, l), l, (l - 'A') * 3 + 1));
    return out;
}

}  // namespace game::content

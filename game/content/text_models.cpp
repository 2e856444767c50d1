#include <string>

#include "game/content/glyphs.h"
#include "game/content/model_family.h"
#include "game/content/palette.h"
#include "game/content/text_models.h"

namespace game::content {

using namespace palette;

namespace {

struct GlyphColor {
    char glyph;
    NamedColor color;
};

// Each glyph's colour: glyphs whose outlines are alike (6 and 9, R and 6,
// an O and a ring) and the things they look like are far apart in colour
// for every eye, as the look-alike rule asks. The pairs players mixed up
// (M and W, 5 and S, G and Q, 0 and D, 8 and B) are kept far apart too,
// though their shapes now differ enough on their own.
const GlyphColor kDigits[] = {
    {'0', kOrange}, {'1', kOrange}, {'2', kRed}, {'3', kYellow}, {'4', kRed}, {'5', kSky}, {'6', kYellow},
    {'7', kBlue}, {'8', kNavy}, {'9', kRed}};
const GlyphColor kLetters[] = {
    {'A', kPink}, {'B', kRed}, {'C', kTeal}, {'D', kPurple}, {'E', kPink}, {'F', kLime}, {'G', kLime}, {'H', kGreen},
    {'I', kPurple}, {'J', kWhite}, {'K', kPink}, {'L', kOrange}, {'M', kGreen}, {'N', kSky}, {'O', kPurple},
    {'P', kTeal}, {'Q', kPurple}, {'R', kBlue}, {'S', kYellow}, {'T', kYellow}, {'U', kTeal}, {'V', kOrange},
    {'W', kSky}, {'X', kGreen}, {'Y', kBlue}, {'Z', kLime}};

ModelRecipe GlyphModel(std::string name, const GlyphColor& g) {
    engine::Color color = g.color.color;
    char glyph = g.glyph;
    return {std::move(name), "glyph" + std::string(1, glyph), std::string(g.color.name), color, rest::kFaceUp, 0.46f,
            Finish::Plastic, [glyph, color](ModelMesh& m) { m.Add(GlyphShape(glyph, 0.2f, 0.22f), color); }};
}

}  // namespace

std::vector<ModelRecipe> TextModels() {
    std::vector<ModelRecipe> out;
    for (const GlyphColor& d : kDigits) out.push_back(GlyphModel("number" + std::string(1, d.glyph), d));
    for (const GlyphColor& l : kLetters) out.push_back(GlyphModel("Text" + std::string(1, l.glyph), l));
    return out;
}

}  // namespace game::content

/*
 * Turns font names into loaded fonts and code points into glyphs in one shared atlas. Get resolves
 * a name to a family, loads that family on first use and remembers the answer, fallbacks included,
 * so a bad name or file is logged once and not on every draw. Glyph tries the given font, then the
 * default, then the Japanese one, and has the atlas render the first match. All of them share one
 * registry that lives until the program ends and from which loaded fonts are not removed, so
 * references from Get stay valid.
 */
#include "engine/text/fonts.h"

#include <map>
#include <memory>

#include "engine/log/log.h"

namespace engine {

namespace {

struct FontFiles {
    std::string regular;
    std::string bold;
};

struct FontRegistry {
    std::map<std::string, FontFiles, std::less<>> files{
        {std::string(Fonts::kDefaultName),
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}},
        {std::string(Fonts::kJapaneseName), {"/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf", ""}},
    };
    std::map<std::string, std::unique_ptr<Font>, std::less<>> families;
    std::map<std::string, const Font*, std::less<>> byName;  // every name asked for, aliases included
    GlyphAtlas atlas;
};

// Built on first use, so Register also works from another file's static initialiser.
FontRegistry& Registry() {
    static FontRegistry registry;
    return registry;
}

// The family must have an entry in files, or at() throws; Get passes registered or built-in names.
const Font& LoadFamily(FontRegistry& reg, const std::string& family) {
    if (auto it = reg.families.find(family); it != reg.families.end()) return *it->second;
    const FontFiles& files = reg.files.at(family);
    auto regular = FontFace::Load(files.regular);
    // Bold is not tried without a regular face, since a font counts as usable by its regular face
    // alone.
    std::unique_ptr<FontFace> bold = regular && !files.bold.empty() ? FontFace::Load(files.bold) : nullptr;
    if (!regular) {
        std::string text = "text: font \"" + family + "\" cannot be read from " + files.regular;
        // The default font has nothing to fall back on: it is stored without faces and draws
        // nothing. This also ends the recursion below.
        if (family == Fonts::kDefaultName) {
            Log::Error(text + "; text will not be drawn");
        } else {
            Log::Error(text + "; using " + std::string(Fonts::kDefaultName));
            const Font& fallback = LoadFamily(reg, std::string(Fonts::kDefaultName));
            // Recorded under the family's own name so that other aliases find it. If "J1" failed
            // to open VL Gothic, a later "J2" gets the default font from Get without another
            // attempt or error line.
            reg.byName.emplace(family, &fallback);
            return fallback;
        }
    }
    auto font = std::make_unique<Font>(family, std::move(regular), std::move(bold));
    return *reg.families.emplace(family, std::move(font)).first->second;
}

}  // namespace

const Font& Fonts::Get(std::string_view name) {
    FontRegistry& reg = Registry();
    if (auto it = reg.byName.find(name); it != reg.byName.end()) return *it->second;
    std::string family;
    // The order matters: the empty case guards front(), and a registered name beginning with 'J'
    // gets its own files rather than the Japanese font.
    if (name.empty())
        family = kDefaultName;
    else if (reg.files.contains(name))
        family = name;
    else if (name.front() == 'J')
        family = kJapaneseName;
    else {
        Log::Error("text: unknown font \"" + std::string(name) + "\"; using " + std::string(kDefaultName));
        family = kDefaultName;
    }
    if (auto it = reg.byName.find(family); it != reg.byName.end()) {  // a family that already fell back
        reg.byName.emplace(std::string(name), it->second);
        return *it->second;
    }
    const Font& font = LoadFamily(reg, family);
    reg.byName.emplace(std::string(name), &font);
    return font;
}

GlyphAtlas& Fonts::Atlas() { return Registry().atlas; }

AtlasGlyph Fonts::Glyph(const Font& font, char32_t codePoint, int pixelSize, bool bold) {
    GlyphAtlas& atlas = Atlas();
    // The Japanese font is the last resort and is only opened when a glyph
    // needs it: it is large, and the web build downloads it only for Japanese.
    const Font* candidates[] = {&font, &Get(kDefaultName), nullptr};
    // The loop variable is a reference to the pointer, so the third slot is filled in when the
    // loop reaches it. The loop below runs after all three have failed, when no slot is null any
    // more.
    for (const Font*& candidate : candidates) {
        if (!candidate) candidate = &Get(kJapaneseName);
        if (auto choice = candidate->Find(codePoint, bold))
            return atlas.Get(*choice->face, choice->glyphIndex, pixelSize, choice->embolden);
    }
    // Glyph 0 is a font's missing-glyph shape. It is taken from the regular face, so bold is
    // passed on as thickening. With no usable font the result is an empty glyph.
    for (const Font* candidate : candidates)
        if (candidate->Usable()) return atlas.Get(*candidate->Regular(), 0, pixelSize, bold);
    return {};
}

void Fonts::Register(std::string name, std::string regularPath, std::string boldPath) {
    // Changes the file list alone: fonts already loaded stay as they are, and a name that has
    // already fallen back to the default keeps it.
    Registry().files[std::move(name)] = {std::move(regularPath), std::move(boldPath)};
}

}  // namespace engine

/*
 * Wraps a text in a size tag for Japanese; the language is the constant English, so texts
 * currently pass unchanged.
 */
#include "game/core/text_font_rule.h"

#include <sstream>

#include "game/util/rich_text.h"

namespace game {

std::string CurrentLanguageName() { return "English"; }

void ApplyJapaneseSizeRule(engine::Text& text) {
    if (CurrentLanguageName() != "Japanese") return;
    // An existing size tag stops a second call from shrinking the text again.
    if (!text.font.starts_with("J") || text.text.find("size=") != std::string::npos) return;
    std::ostringstream size;
    // Font size 20 is written as 18.
    size << static_cast<float>(text.fontSize) * 0.9f;
    text.text = "<size=" + size.str() + ">" + text.text + "</size>";
}

}  // namespace game

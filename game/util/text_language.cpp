/*
 * Reads the current language and translations from the shared localization, and shrinks Japanese
 * text by wrapping it in a size tag.
 */
#include "game/util/text_language.h"

#include <sstream>

#include "engine/i18n/localization.h"
#include "engine/scene/scene.h"

namespace game {

std::string CurrentLanguageName() { return engine::Localization::Shared().CurrentLanguage(); }

std::string TranslatedOrTerm(const std::string& term) {
    return engine::Localization::Shared().Translate(term).value_or(term);
}

void ApplyJapaneseSizeRule(engine::Text& text) {
    if (CurrentLanguageName() != "Japanese") return;
    // The tag added below contains "size=", so a second pass changes nothing, and a text with its
    // own size keeps it.
    if (!text.font.starts_with("J") || text.text.find("size=") != std::string::npos) return;
    std::ostringstream size;
    size << static_cast<float>(text.fontSize) * 0.9f;  // 36 for 40, 40.5 for 45
    text.text = "<size=" + size.str() + ">" + text.text + "</size>";
}

void ApplyJapaneseSizeRuleToScene(engine::Scene& scene) {
    for (engine::Text* text : scene.FindObjectsOfType<engine::Text>()) ApplyJapaneseSizeRule(*text);
}

}  // namespace game

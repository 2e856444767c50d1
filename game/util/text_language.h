#pragma once

#include <string>
#include <string_view>

#include "engine/i18n/localize.h"
#include "engine/ui/text.h"

namespace engine {
class Scene;
}

namespace game {

// The fonts put on translated texts: the Japanese one while the language is
// "Japanese", the English one otherwise. The game manager sets them.
struct LanguageFonts {
    static inline std::string english = "DejaVu Sans";
    static inline std::string japanese = "JapaneseGothic";
};

// The language translations are shown in ("English", "Japanese", ...).
std::string CurrentLanguageName();
// The term in the current language, or the term itself when it has no translation.
std::string TranslatedOrTerm(const std::string& term);

// The player's language: the one stored under kLanguageKey, else the
// system's. Choosing one stores it and lays out every label again.
inline constexpr std::string_view kLanguageKey = "Language";
void UseChosenLanguage();
bool ChooseLanguage(std::string_view name);

// The widget's term keeper, with the Japanese size rule beside it: added
// when missing, so that a language switch lays the text out again.
engine::Localize& LocalizeOf(engine::Text& text);
// A label of a screen template showing this term (laid out when shown).
engine::Text& Localized(engine::Text& text, const std::string& term, const std::string& before = {},
                        const std::string& after = {});

// In Japanese, texts in a "J…" font are drawn at 0.9 of their size (once).
void ApplyJapaneseSizeRule(engine::Text& text);
// The same rule on every text of the scene.
void ApplyJapaneseSizeRuleToScene(engine::Scene& scene);

}  // namespace game

#pragma once

#include <string>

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

// In Japanese, texts in a "J…" font are drawn at 0.9 of their size (once).
void ApplyJapaneseSizeRule(engine::Text& text);
// The same rule on every text of the scene.
void ApplyJapaneseSizeRuleToScene(engine::Scene& scene);

}  // namespace game

/*
 * Selects the language and keeps the labels in step with it. The language and its translations
 * live in the shared Localization, the player's choice in the current SettingsStore. Labels carry
 * a Localize component that holds their term, and Japanese texts are made smaller by a size tag
 * written into the text itself.
 */
#include "game/util/text_language.h"

#include <sstream>

#include "engine/i18n/localization.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "game/util/change_text_tool.h"

namespace game {

std::string CurrentLanguageName() { return engine::Localization::Shared().CurrentLanguage(); }

std::string TranslatedOrTerm(const std::string& term) {
    return engine::Localization::Shared().Translate(term).value_or(term);
}

void UseChosenLanguage() {
    engine::Localization& localization = engine::Localization::Shared();
    for (const engine::Language& language : localization.Table().Languages())
        localization.SetLanguageFont(language.name,
                                     language.name == "Japanese" ? LanguageFonts::japanese : LanguageFonts::english);
    engine::SettingsStore& store = engine::SettingsStore::Current();
    // SetLanguage returns false for a name it does not accept, so a stale stored choice also ends
    // in the system language.
    if (!store.HasKey(kLanguageKey) || !localization.SetLanguage(store.GetString(kLanguageKey)))
        localization.UseSystemLanguage();
}

bool ChooseLanguage(std::string_view name) {
    // A refused name leaves before the store is written, so the last accepted choice stays saved.
    if (!engine::Localization::Shared().SetLanguage(name)) return false;
    engine::SettingsStore::Current().SetString(kLanguageKey, name);
    if (engine::Engine::HasCurrent()) ApplyJapaneseSizeRuleToScene(engine::Engine::Current().GetScene());
    return true;
}

engine::Localize& LocalizeOf(engine::Text& text) {
    engine::SceneObject& object = text.GetObject();
    engine::Localize* localize = object.GetComponent<engine::Localize>();
    if (!localize) localize = &object.AddComponent<engine::Localize>();
    // Checked apart from Localize, since a widget may already have one component without the
    // other.
    if (!object.GetComponent<ChangeTextTool>()) object.AddComponent<ChangeTextTool>();
    return *localize;
}

engine::Text& Localized(engine::Text& text, const std::string& term, const std::string& before,
                        const std::string& after) {
    // Shows the untranslated term at first; the keeper gets the same three pieces to lay out from.
    text.text = before + term + after;
    engine::Localize& localize = LocalizeOf(text);
    localize.term = term;
    localize.before = before;
    localize.after = after;
    return text;
}

void ApplyJapaneseSizeRule(engine::Text& text) {
    if (CurrentLanguageName() != "Japanese") return;
    // The search for "size=" stops a second shrink, as a wrapped text contains it; texts with a
    // size tag of their own are left alone too.
    if (!text.font.starts_with("J") || text.text.find("size=") != std::string::npos) return;
    std::ostringstream size;
    size << static_cast<float>(text.fontSize) * 0.9f;  // 36 for 40, 40.5 for 45
    text.text = "<size=" + size.str() + ">" + text.text + "</size>";
}

void ApplyJapaneseSizeRuleToScene(engine::Scene& scene) {
    for (engine::Text* text : scene.FindObjectsOfType<engine::Text>()) ApplyJapaneseSizeRule(*text);
}

}  // namespace game

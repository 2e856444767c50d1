/*
 * Writes a term's translation into the Text on the same object and does so again when the language
 * changes. The subscription made in OnCreate brings the change, and OnEnable catches up by
 * comparing laidOutIn_ with the current language.
 */
#include "engine/i18n/localize.h"

#include "engine/i18n/localization.h"
#include "engine/log/log.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace engine {

Localization& Localize::Source() { return Localization::Shared(); }

void Localize::SetTerm(std::string newTerm, std::string newBefore, std::string newAfter) {
    term = std::move(newTerm);
    before = std::move(newBefore);
    after = std::move(newAfter);
    OnLocalize();
}

// Recording the language here is what keeps OnEnable from replacing the caller's text. Neither the
// Text nor the listeners are touched.
void Localize::Remember(std::string newTerm, std::string newBefore, std::string newAfter) {
    term = std::move(newTerm);
    before = std::move(newBefore);
    after = std::move(newAfter);
    laidOutIn_ = Source().CurrentLanguage();
}

void Localize::OnLocalize() {
    Text* text = GetComponent<Text>();
    // Leaves laidOutIn_ as it was, so a later OnEnable can try again.
    if (!text || term.empty()) return;
    Localization& source = Source();
    laidOutIn_ = source.CurrentLanguage();
    std::optional<std::string> translation = source.Translate(term);
    if (!translation)
        Log::Error("no " + laidOutIn_ + " text for the term \"" + term + "\" of " + GetObject().Name());
    text->text = before + translation.value_or(term) + after;
    if (std::optional<std::string> font = source.LanguageFont(laidOutIn_)) text->font = *font;
    const auto now = listeners_;
    for (const auto& [id, listener] : now) listener();
}

int Localize::AddLocalizeListener(std::function<void()> listener) {
    listeners_.emplace_back(++lastListener_, std::move(listener));
    return lastListener_;
}

void Localize::RemoveLocalizeListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Localize::OnCreate() {
    Ref<Localize> self = this;
    // The source calls a copy of its listeners, so this can run after OnDestroy has unsubscribed;
    // hence the test of self.
    languageSubscription_ = Source().AddLanguageListener([self](const std::string&) {
        if (self) self->OnLocalize();
    });
}

void Localize::OnEnable() {
    if (laidOutIn_ != Source().CurrentLanguage()) OnLocalize();
}

void Localize::OnDestroy() { Source().RemoveLanguageListener(languageSubscription_); }

}  // namespace engine

/*
 * Keeps the current language on top of a table of terms, looks terms up in it and tells listeners
 * when it changes. The table comes from the assets or, failing that, from the copy in the program.
 * Both ways of choosing a language end in ChangeTo, which stores the name first and then calls the
 * listeners, so a listener that translates already gets the new language.
 */
#include "engine/i18n/localization.h"

#include <utility>

#include "engine/i18n/built_in_terms.h"
#include "engine/i18n/preferred_locales.h"
#include "engine/log/log.h"
#include "engine/store/resources.h"

namespace engine {
namespace {

TermTable BuiltInTable() {
    std::string error;
    std::optional<TermTable> table = TermTable::Parse(BuiltInTermsJson(), error);
    // The build embeds the file the tests check; this only fails on a broken build.
    if (!table) Log::Error("built-in terms table is broken: " + error);
    // An empty table still gives a usable object.
    return table ? std::move(*table) : TermTable();
}

}  // namespace

Localization::Localization(TermTable table) : table_(std::move(table)) {}

Localization Localization::LoadFromAssets() {
    std::optional<std::string> text = Resources::ReadText(kTermsResource);
    std::string error = "missing";
    if (text) {
        if (std::optional<TermTable> table = TermTable::Parse(*text, error)) return Localization(std::move(*table));
    }
    Log::Error("terms table " + std::string(kTermsResource) + " is " + (text ? "broken (" + error + ")" : error) +
               "; using the built-in one");
    return Localization(BuiltInTable());
}

Localization& Localization::Shared() {
    // The initializer runs once, on the first call, and picks the language before anyone can add a
    // listener, so this first choice notifies nobody.
    static Localization shared = [] {
        Localization l = LoadFromAssets();
        l.UseSystemLanguage();
        return l;
    }();
    return shared;
}

bool Localization::SetLanguage(std::string_view name) {
    if (!table_.FindLanguage(name)) {
        Log::Error("unknown language \"" + std::string(name) + "\"; staying with " + language_);
        return false;
    }
    ChangeTo(std::string(name));
    return true;
}

void Localization::UseSystemLanguage() {
    for (const std::string& locale : PreferredLocales()) {
        if (const Language* language = table_.LanguageForLocale(locale)) {
            ChangeTo(language->name);
            return;
        }
    }
    ChangeTo(std::string(kDefaultLanguage));
}

void Localization::ChangeTo(std::string name) {
    // Choosing the current language again succeeds but calls no listener.
    if (name == language_) return;
    language_ = std::move(name);
    // Walks a copy, since a listener may add or remove entries and so invalidate iterators into
    // listeners_. One removed during the round can therefore still be called in it and has to cope
    // with that.
    const auto now = listeners_;
    for (const auto& [id, listener] : now) listener(language_);
}

int Localization::AddLanguageListener(std::function<void(const std::string&)> listener) {
    // Numbers start at 1 and are not reused after a removal.
    listeners_.emplace_back(++lastListener_, std::move(listener));
    return lastListener_;
}

void Localization::RemoveLanguageListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Localization::SetLanguageFont(std::string_view language, std::string font) {
    fonts_.insert_or_assign(std::string(language), std::move(font));
}

std::optional<std::string> Localization::LanguageFont(std::string_view language) const {
    if (auto it = fonts_.find(language); it != fonts_.end()) return it->second;
    return std::nullopt;
}

std::optional<std::string> Localization::Translate(std::string_view term) const {
    return table_.Find(term, language_);
}

}  // namespace engine

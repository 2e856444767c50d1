/*
 * Holds a terms table and the name of the current language, and looks texts up under the two
 * together. The table comes from the asset text, or from the JSON built into the program when that
 * text is missing or does not parse. The shared instance takes its language from the preferred
 * locales once, at first use, and a later SetLanguage replaces it only with a name the table
 * lists.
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
    // The two failures differ by text: with no text, error still says "missing"; with one, Parse
    // has replaced that by its reason.
    Log::Error("terms table " + std::string(kTermsResource) + " is " + (text ? "broken (" + error + ")" : error) +
               "; using the built-in one");
    return Localization(BuiltInTable());
}

Localization& Localization::Shared() {
    // The lambda runs once, on the first call, so the instance already has its language when any
    // caller gets it.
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
    language_ = std::string(name);
    return true;
}

void Localization::UseSystemLanguage() {
    for (const std::string& locale : PreferredLocales()) {
        if (const Language* language = table_.LanguageForLocale(locale)) {
            language_ = language->name;
            return;
        }
    }
    language_ = std::string(kDefaultLanguage);
}

std::optional<std::string> Localization::Translate(std::string_view term) const {
    return table_.Find(term, language_);
}

}  // namespace engine

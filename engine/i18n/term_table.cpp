/*
 * Parses the terms JSON into a list of languages and a map from term to its texts by language
 * name, then answers lookups on both. Parse checks the structure as it goes and stops at the first
 * fault, so a table that reaches the caller has only texts in listed languages. Locale codes are
 * lowered both when stored and when looked up, which makes an exact comparison enough.
 */
#include "engine/i18n/term_table.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

using Json = nlohmann::json;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes of non-ASCII text can be as plain char.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool ParseLanguages(const Json& list, std::vector<Language>& out, std::string& error) {
    if (!list.is_array() || list.empty()) {
        error = "\"languages\" must be a non-empty list";
        return false;
    }
    for (const Json& entry : list) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            error = "every language needs a \"name\"";
            return false;
        }
        Language language{entry["name"].get<std::string>(), {}};
        // Codes are optional: a language without them can still be found by name, but no locale
        // selects it.
        if (entry.contains("codes")) {
            if (!entry["codes"].is_array()) {
                error = "the codes of " + language.name + " must be a list";
                return false;
            }
            for (const Json& code : entry["codes"]) {
                if (!code.is_string()) {
                    error = "the codes of " + language.name + " must be texts";
                    return false;
                }
                language.codes.push_back(Lower(code.get<std::string>()));
            }
        }
        out.push_back(std::move(language));
    }
    return true;
}

}  // namespace

std::optional<TermTable> TermTable::Parse(std::string_view json, std::string& error) {
    // The last argument turns exceptions off, so bad text gives a discarded value to test instead
    // of a throw.
    const Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object() || !doc.contains("languages") || !doc.contains("terms")) {
        error = "needs \"languages\" and \"terms\"";
        return std::nullopt;
    }
    TermTable table;
    // Languages must be read before the terms, because FindLanguage below checks the language of
    // each text against them.
    if (!ParseLanguages(doc["languages"], table.languages_, error)) return std::nullopt;
    const Json& terms = doc["terms"];
    if (!terms.is_object()) {
        error = "\"terms\" must be an object of terms";
        return std::nullopt;
    }
    for (const auto& [term, texts] : terms.items()) {
        if (!texts.is_object()) {
            error = "term \"" + term + "\" must map languages to texts";
            return std::nullopt;
        }
        // The row is created even when texts is empty, so such a term appears in Terms() while
        // Find gives nothing for it.
        auto& row = table.terms_[term];
        for (const auto& [language, text] : texts.items()) {
            if (!text.is_string()) {
                error = "term \"" + term + "\" in " + language + " is not a text";
                return std::nullopt;
            }
            if (!table.FindLanguage(language)) {
                error = "term \"" + term + "\" names an unlisted language " + language;
                return std::nullopt;
            }
            row.emplace(language, text.get<std::string>());
        }
    }
    return table;
}

// The name must match exactly, case included. The result points into languages_, so it must not
// outlive the table.
const Language* TermTable::FindLanguage(std::string_view name) const {
    auto it = std::find_if(languages_.begin(), languages_.end(), [&](const Language& l) { return l.name == name; });
    return it == languages_.end() ? nullptr : &*it;
}

// "pt-BR" is cut to "pt"; with no separator, find_first_of gives npos and the whole text is kept.
// A locale that starts with a separator leaves an empty code and gives null. If two languages
// share a code, the one listed first wins.
const Language* TermTable::LanguageForLocale(std::string_view locale) const {
    // The language part ends at the first '_', '-', '.' or '@': "pt-BR", "ja_JP.UTF-8".
    const std::string code = Lower(locale.substr(0, locale.find_first_of("_-.@")));
    if (code.empty()) return nullptr;
    for (const Language& language : languages_)
        if (std::find(language.codes.begin(), language.codes.end(), code) != language.codes.end()) return &language;
    return nullptr;
}

// Both maps compare with std::less<>, so the views are looked up directly without building
// strings.
std::optional<std::string> TermTable::Find(std::string_view term, std::string_view language) const {
    auto row = terms_.find(term);
    if (row == terms_.end()) return std::nullopt;
    auto text = row->second.find(language);
    if (text == row->second.end() || text->second.empty()) return std::nullopt;
    return text->second;
}

// The names come out in the map's sorted order, not in the order of the file.
std::vector<std::string> TermTable::Terms() const {
    std::vector<std::string> names;
    for (const auto& [term, texts] : terms_) names.push_back(term);
    return names;
}

}  // namespace engine

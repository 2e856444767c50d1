#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Language {
    std::string name;                // as the game names it: "English", "Japanese" …
    std::vector<std::string> codes;  // ISO 639-1 codes that choose it from a locale: "ja"
};

// Every translated text of the game: per term, its text in each language.
// The file (assets/i18n/terms.json):
//   {"languages": [{"name": "English", "codes": ["en"]}, …],
//    "terms": {"Level": {"English": "Level", "Japanese": "レベル", …}, …}}
class TermTable {
public:
    // The whole table or nothing: on any fault, nothing and the reason in error.
    static std::optional<TermTable> Parse(std::string_view json, std::string& error);

    const std::vector<Language>& Languages() const { return languages_; }
    const Language* FindLanguage(std::string_view name) const;
    // The language whose code starts the locale ("ja_JP.UTF-8", "pt-BR"); null if none.
    const Language* LanguageForLocale(std::string_view locale) const;

    // The term's text in the language; nothing when the table has none or an empty one.
    std::optional<std::string> Find(std::string_view term, std::string_view language) const;
    std::vector<std::string> Terms() const;

private:
    std::vector<Language> languages_;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> terms_;
};

}  // namespace engine

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/i18n/term_table.h"

namespace engine {

// The game's texts in the current language. None of the game's languages is
// written right to left, so texts are used as they stand.
class Localization {
public:
    static constexpr std::string_view kDefaultLanguage = "English";
    static constexpr std::string_view kTermsResource = "i18n/terms.json";

    explicit Localization(TermTable table);

    // The table from the assets. When that file is missing or broken: the
    // copy built into the program, with one error line.
    static Localization LoadFromAssets();
    // The game's own, loaded on first use, in the language of the system locale.
    static Localization& Shared();

    const std::string& CurrentLanguage() const { return language_; }
    // A language of the table by its name ("Japanese"); false, with an error
    // line and the language unchanged, for any other. A change tells every
    // listener, in the order they were added.
    bool SetLanguage(std::string_view name);
    // The first of the user's preferred locales that the table has; English otherwise.
    void UseSystemLanguage();

    // Called with the new language's name whenever it changes; removed by
    // the number Add gave. A listener added or removed while the others are
    // told takes effect from the next change.
    int AddLanguageListener(std::function<void(const std::string&)> listener);
    void RemoveLanguageListener(int id);

    // The font texts are given in a language; none until one is set.
    void SetLanguageFont(std::string_view language, std::string font);
    std::optional<std::string> LanguageFont(std::string_view language) const;

    // The term in the current language; nothing when the table has no text
    // for it, so the caller decides (the game shows the term itself).
    std::optional<std::string> Translate(std::string_view term) const;

    const TermTable& Table() const { return table_; }

private:
    void ChangeTo(std::string name);

    TermTable table_;
    std::string language_{kDefaultLanguage};
    std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners_;
    int lastListener_ = 0;
    std::map<std::string, std::string, std::less<>> fonts_;
};

}  // namespace engine

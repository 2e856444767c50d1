// The browser's language preferences (navigator.languages, "ja-JP" first
// becomes "ja_JP").
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "engine/i18n/preferred_locales.h"

namespace engine {
namespace {

// The newline joins the tags into one string that PreferredLocales splits again. stringToNewUTF8
// allocates the result with malloc, so the caller must free it.
EM_JS(char*, pm_preferred_languages, (), {
    var list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    return stringToNewUTF8(list.join("\n"));
});

}  // namespace

std::vector<std::string> PreferredLocales() {
    const std::unique_ptr<char, decltype(&std::free)> text(pm_preferred_languages(), &std::free);
    std::vector<std::string> locales;
    std::istringstream lines(text ? text.get() : "");
    for (std::string tag; std::getline(lines, tag);) {
        // With no language reported the script returns an empty string, and the result is an empty
        // list.
        if (tag.empty()) continue;
        const std::size_t dash = tag.find('-');
        // Changes the first dash only: "zh-Hant-TW" becomes "zh_Hant-TW".
        if (dash != std::string::npos) tag[dash] = '_';
        locales.push_back(tag);
    }
    return locales;
}

}  // namespace engine

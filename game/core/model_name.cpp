/*
 * Turns an instance name back into its template name and tests names for two case-sensitive
 * prefixes.
 */
#include "game/core/model_name.h"

namespace game {

std::string WithoutCloneSuffix(std::string_view name) {
    constexpr std::string_view kClone = "(Clone)";
    std::string out(name);
    // Searching from the start again also catches a suffix formed by the erase.
    for (std::size_t at = out.find(kClone); at != std::string::npos; at = out.find(kClone)) out.erase(at, kClone.size());
    return out;
}

bool IsTextLike(std::string_view modelName) {
    return modelName.starts_with("number") || modelName.starts_with("Text");
}

}  // namespace game

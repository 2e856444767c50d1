// The desktop's locale preferences, as SDL reads them (LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG on Linux).
#include <SDL.h>

#include "engine/i18n/preferred_locales.h"

namespace engine {

std::vector<std::string> PreferredLocales() {
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return locales;
    for (const SDL_Locale* l = list; l->language; ++l)
        locales.push_back(std::string(l->language) + (l->country ? std::string("_") + l->country : std::string()));
    SDL_free(list);
    return locales;
}

}  // namespace engine

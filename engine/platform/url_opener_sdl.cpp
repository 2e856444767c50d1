// Desktop link opening through SDL (xdg-open on Linux).
#include <SDL.h>

#include "engine/platform/url_opener_backend.h"

namespace engine {

bool OpenUrlOnPlatform(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace engine

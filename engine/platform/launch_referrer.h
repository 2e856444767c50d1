#pragma once

#include <string>

namespace engine {

// Where the player came to the game from, as the platform tells it, for
// install attribution (which keeps the first launch's): in the browser, the
// query of the page's address ("pid=house&c=spring" of
// ".../index.html?pid=house&c=spring"); desktops are started with none and
// give an empty text.
std::string LaunchReferrer();

}  // namespace engine

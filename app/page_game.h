#pragma once

#include "app/cli_options.h"

namespace app {

// The game on the web page's canvas: the data folder is loaded from
// IndexedDB first (and the Japanese font fetched when the player's language
// is Japanese), then the game plays a frame on each of the page's animation
// callbacks, for as long as the page is open. Returns at once with 0; what
// goes wrong later is told to the page (see app/web/page.js).
int StartPageGame(const CliOptions& options);

}  // namespace app

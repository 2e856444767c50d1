// Links open in a new browser tab (mail links in the mail app). The new tab
// gets no handle back to the game's page.
#include <emscripten.h>

#include "engine/platform/url_opener_backend.h"

namespace engine {
namespace {

EM_JS(int, pm_open_url, (const char* url), {
    var opened = window.open(UTF8ToString(url), "_blank");
    if (!opened) return 0;  // a pop-up blocker said no
    try { opened.opener = null; } catch (e) {}
    return 1;
});

}  // namespace

bool OpenUrlOnPlatform(const std::string& url) { return pm_open_url(url.c_str()) != 0; }

}  // namespace engine

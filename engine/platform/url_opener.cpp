/*
 * Lets a link through only if its scheme is on a short list, then hands it to the replacement
 * handler if one is set, or else to the platform. The handler is shared state, and it too sees
 * only links that passed the check.
 */
#include "engine/platform/url_opener.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/log/log.h"
#include "engine/platform/url_opener_backend.h"

namespace engine {
namespace {

UrlHandler& Handler() {
    static UrlHandler handler;
    return handler;
}

// Characters go through unsigned char because tolower is undefined for negative values.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string scheme = Lower(url.substr(0, colon));
    constexpr std::array<std::string_view, 3> kAllowed{"mailto", "https", "http"};
    // Something must follow the colon: "https:" has size 6, which is not above 5 + 1.
    return std::find(kAllowed.begin(), kAllowed.end(), scheme) != kAllowed.end() && url.size() > colon + 1;
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        // Only the start is shown: a link may carry a player's mail text.
        const std::string start(url.substr(0, std::min(url.find(':'), std::size_t{16})));
        Log::Error("refusing to open the link starting \"" + start +
                   "\": only complete mailto:, https: and http: links are opened");
        return false;
    }
    const std::string link(url);
    if (Handler()) return Handler()(link);
    if (OpenUrlOnPlatform(link)) return true;
    Log::Error("the platform could not open the " + Lower(url.substr(0, url.find(':'))) + " link");
    return false;
}

void SetUrlHandler(UrlHandler handler) { Handler() = std::move(handler); }

}  // namespace engine

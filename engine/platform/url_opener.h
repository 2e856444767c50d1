#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Opens a web or mail link with the platform's handler (browser, mail app).
// Only mailto:, https: and http: links are opened: anything else (file:,
// javascript:, custom schemes that would start programs) is refused with
// an error line. Returns whether the platform took the link.
bool OpenUrl(std::string_view url);

// Whether OpenUrl would pass the link on: its scheme is one of the three.
bool IsOpenableUrl(std::string_view url);

// Replaces the platform's handler (tests record links instead of opening
// them); an empty function restores the platform's.
using UrlHandler = std::function<bool(const std::string& url)>;
void SetUrlHandler(UrlHandler handler);

}  // namespace engine

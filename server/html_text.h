#pragma once

#include <string>
#include <string_view>

namespace server {

// Text made safe to stand in HTML or SVG, between tags or in a quoted attribute.
std::string HtmlEscaped(std::string_view text);

}  // namespace server

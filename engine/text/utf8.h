#pragma once

#include <string>
#include <string_view>

namespace engine {

// Code points of UTF-8 text; a malformed sequence becomes U+FFFD so that bad
// bytes show as a box instead of vanishing.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine

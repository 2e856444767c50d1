#pragma once

#include <string>
#include <string_view>

namespace engine {

// A URL query value with every byte outside the unreserved set
// (A-Z a-z 0-9 - . _ ~) written as %XX, upper-case hex.
std::string PercentEncode(std::string_view value);

}  // namespace engine

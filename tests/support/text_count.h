#pragma once

#include <cstddef>
#include <string>

namespace pm_testing {

// How often a piece of text occurs in another (a log, an output).
inline std::size_t CountOccurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace pm_testing

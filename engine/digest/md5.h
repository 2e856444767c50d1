#pragma once

#include <string>
#include <string_view>

namespace engine {

// MD5 digest of the bytes, as 32 upper-case hexadecimal digits.
std::string Md5HexUpper(std::string_view bytes);

}  // namespace engine

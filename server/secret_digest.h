#pragma once

#include <string>
#include <string_view>

namespace server {

// SHA-256 of the bytes in lower-case hex: what the server keeps of an
// install's secret and of a token, so that a copy of its store lets no one
// sign in as anybody.
std::string Sha256Hex(std::string_view bytes);
// 32 random bytes from the system's generator, in hex: a new token.
std::string RandomToken();

}  // namespace server

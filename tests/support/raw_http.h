#pragma once

#include <string>
#include <string_view>

namespace testing_support {

// Sends the bytes as they are to 127.0.0.1:port and returns everything that
// comes back: one whole response, or what came before the server closed or a second passed: for requests
// no well-behaved client would send.
std::string RawExchange(int port, std::string_view bytes);

// The status number of a raw response, 0 if there is none.
int StatusOf(const std::string& response);

}  // namespace testing_support

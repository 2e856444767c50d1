#pragma once

#include <string>
#include <vector>

namespace server {

// The addresses a phone would open the web game at: the host itself, or,
// for a server listening on every interface (0.0.0.0), each of the
// machine's IPv4 network addresses.
std::vector<std::string> WebGameAddresses(const std::string& host, int port);

}  // namespace server

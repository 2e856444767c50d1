/*
 * Builds the http addresses for a host and port, asking the system for its network interfaces only
 * when the host is 0.0.0.0.
 */
#include "server/web_addresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace server {

std::vector<std::string> WebGameAddresses(const std::string& host, int port) {
    const std::string suffix = ":" + std::to_string(port) + "/";
    if (host != "0.0.0.0") return {"http://" + host + suffix};
    std::vector<std::string> addresses;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) == 0) {
        for (const ifaddrs* i = interfaces; i; i = i->ifa_next) {
            // An interface can come without an address, so the null test goes first, and the
            // family must be IPv4 before the cast below.
            if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || (i->ifa_flags & IFF_LOOPBACK)) continue;
            char text[INET_ADDRSTRLEN] = {};
            const auto* address = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
            if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) addresses.push_back("http://" + std::string(text) + suffix);
        }
        freeifaddrs(interfaces);
    }
    // When getifaddrs fails or finds only loopback, the caller still gets one address.
    if (addresses.empty()) addresses.push_back("http://127.0.0.1" + suffix);
    return addresses;
}

}  // namespace server

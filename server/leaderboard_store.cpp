/*
 * Picks the leaderboard's backend from a short text: empty or "sqlite" opens a file, a Redis
 * address is split into host and port, and anything else gives an error and a null result.
 */
#include "server/leaderboard_store.h"

#include <charconv>

namespace server {

std::unique_ptr<LeaderboardStore> OpenLeaderboardStore(const std::string& spec, const std::filesystem::path& dataDir,
                                                       std::string& error) {
    if (spec.empty() || spec == "sqlite") return OpenSqliteLeaderboard(dataDir / "leaderboard.db", error);
    constexpr std::string_view kRedis = "redis://";
    if (spec.rfind(kRedis, 0) == 0) {
        const std::string address = spec.substr(kRedis.size());
        const std::size_t colon = address.rfind(':');
        int port = 6379;
        std::string host = address;
        if (colon != std::string::npos) {
            host = address.substr(0, colon);
            const std::string digits = address.substr(colon + 1);
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
            // The parse must reach the end of the text, so "80x" is refused, as is an empty,
            // overflowing or out-of-range port.
            if (ec != std::errc{} || end != digits.data() + digits.size() || port <= 0 || port > 65535) {
                error = "no port in '" + spec + "'";
                return nullptr;
            }
        }
        // An address of just ":7000" means port 7000 on this machine.
        if (host.empty()) host = "127.0.0.1";
        return OpenRedisLeaderboard(host, port, error);
    }
    error = "unknown leaderboard store '" + spec + "'";
    return nullptr;
}

}  // namespace server

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace server {

// An install known to the leaderboard: its device digest and its name.
struct LeaderboardInstall {
    std::string digest;
    std::string name;
    std::int64_t registeredMs = 0;
};

struct LeaderboardRow {
    std::int64_t rank = 0;  // 1 is the best
    std::string digest;
    std::string name;
    std::int64_t score = 0;
};

struct BestScore {
    std::int64_t score = 0;
    std::int64_t atMs = 0;  // when it was reached (to the second)
};

// A store that cannot be reached (Redis gone): the request fails with 503.
class LeaderboardStoreUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the leaderboard lives: installs with their secret's and token's
// hashes (never the secret or the token), scores per board, request counts
// for the rate limit. Everything a second server would need is here, none
// of it in the server's memory. Rows are ordered by score, higher first,
// then by who reached it first, then by digest. Safe to use from every
// request thread.
class LeaderboardStore {
public:
    virtual ~LeaderboardStore() = default;

    enum class SignIn { SignedIn, WrongSecret };
    // Finds the install, or registers it with this secret hash and name; its
    // token becomes this one (an older one stops working).
    virtual SignIn SignInInstall(const std::string& digest, const std::string& secretHash,
                                 const std::string& defaultName, const std::string& tokenHash, std::int64_t nowMs,
                                 LeaderboardInstall& install) = 0;
    virtual std::optional<LeaderboardInstall> InstallOf(const std::string& tokenHash) = 0;
    // Counts a request against the key's allowance for the current window
    // of windowMs; false when it is beyond `limit`.
    virtual bool Allow(const std::string& key, int limit, std::int64_t windowMs, std::int64_t nowMs) = 0;
    virtual std::optional<BestScore> Best(const std::string& board, const std::string& digest) = 0;
    // Keeps the score if it beats the install's best, or it has none; true then.
    virtual bool Submit(const std::string& board, const std::string& digest, std::int64_t score,
                        std::int64_t nowMs) = 0;
    // Ranks first..last (1-based, both included), best first.
    virtual std::vector<LeaderboardRow> Rows(const std::string& board, std::int64_t first, std::int64_t last) = 0;
    virtual std::optional<std::int64_t> Rank(const std::string& board, const std::string& digest) = 0;
    virtual void Rename(const std::string& digest, const std::string& name) = 0;
    virtual std::string Describe() const = 0;
};

// "sqlite": leaderboard.db in the data folder; "redis://HOST:PORT": that
// Redis. Null, with the reason in `error`, when it cannot be opened.
std::unique_ptr<LeaderboardStore> OpenLeaderboardStore(const std::string& spec, const std::filesystem::path& dataDir,
                                                       std::string& error);
std::unique_ptr<LeaderboardStore> OpenSqliteLeaderboard(const std::filesystem::path& file, std::string& error);
std::unique_ptr<LeaderboardStore> OpenRedisLeaderboard(const std::string& host, int port, std::string& error);

}  // namespace server

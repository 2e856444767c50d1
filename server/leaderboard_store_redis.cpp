// The leaderboard in Redis, for several servers behind one address: a
// sorted set per board, a hash per install, tokens as keys, request counts
// as keys that expire. Commands go as argument vectors, never as text built
// from input.
#include <hiredis/hiredis.h>

#include <mutex>
#include <vector>

#include "server/leaderboard_store.h"

namespace server {

namespace {

// A board's order in one number: the level above, the earlier second below
// (2^32 seconds from 2020 reach well past 2150), exact in a double for
// every level below 2^20.
constexpr std::int64_t kEpoch = 1577836800;
constexpr std::int64_t kSeconds = std::int64_t{1} << 32;

// For a level from zero up and a second inside the 2^32 that start at kEpoch, the lower part stays
// within 0 to 2^32 - 1 and cannot spill into the level. Level 5 reached 100 seconds after kEpoch
// gives 5 * 4294967296 + 4294967195 = 25769803675. One second later gives one less, so the earlier
// install sorts higher. Best and Rows take this number apart again, so the three must change
// together.
std::int64_t Order(std::int64_t score, std::int64_t atSec) { return score * kSeconds + (kSeconds - 1 - (atSec - kEpoch)); }

// What a reply is, released when it goes.
class Reply {
public:
    // Takes ownership of the pointer hiredis hands out; it must not be freed elsewhere.
    explicit Reply(void* reply) : reply_(static_cast<redisReply*>(reply)) {}
    ~Reply() {
        if (reply_) freeReplyObject(reply_);
    }
    Reply(const Reply&) = delete;
    Reply& operator=(const Reply&) = delete;
    // Leaves the source empty so that the reply is freed once, which lets replies sit in a vector
    // and be moved out of it. The accessors read through the pointer unchecked, so a moved-from
    // Reply may only be destroyed.
    Reply(Reply&& other) noexcept : reply_(other.reply_) { other.reply_ = nullptr; }

    const redisReply* operator->() const { return reply_; }
    bool IsNil() const { return reply_->type == REDIS_REPLY_NIL; }
    // The length is passed along because a Redis string may hold zero bytes. A reply that is not a
    // string reads as empty text.
    std::string Text() const { return reply_->type == REDIS_REPLY_STRING ? std::string(reply_->str, reply_->len) : ""; }
    std::int64_t Integer() const { return reply_->integer; }
    // Zero for anything but an array, so a caller that checks the size first also turns away nil
    // and error replies before it uses At or NilAt, which check neither type nor index.
    std::size_t Size() const { return reply_->type == REDIS_REPLY_ARRAY ? reply_->elements : 0; }
    std::string At(std::size_t i) const {
        const redisReply* e = reply_->element[i];
        return e->type == REDIS_REPLY_STRING ? std::string(e->str, e->len) : "";
    }
    bool NilAt(std::size_t i) const { return reply_->element[i]->type == REDIS_REPLY_NIL; }

private:
    redisReply* reply_;
};

// Reads the leading number of the text; empty, unreadable or overflowing text gives 0 instead of
// an exception.
std::int64_t ToInt(const std::string& text) {
    try {
        return std::stoll(text);
    } catch (...) {
        return 0;
    }
}

// Find or register, and switch the token, in one step.
constexpr const char* kSignIn =
    "local secret = redis.call('HGET', KEYS[1], 'secret')\n"
    "if secret and secret ~= ARGV[1] then return false end\n"
    "if not secret then redis.call('HSET', KEYS[1], 'secret', ARGV[1], 'name', ARGV[2], 'registered', ARGV[4]) end\n"
    "local old = redis.call('HGET', KEYS[1], 'token')\n"
    "if old then redis.call('DEL', ARGV[5] .. old) end\n"
    "redis.call('HSET', KEYS[1], 'token', ARGV[3])\n"
    "redis.call('SET', ARGV[5] .. ARGV[3], ARGV[6])\n"
    "return redis.call('HMGET', KEYS[1], 'name', 'registered')\n";

// Methods turn a call into commands and hand them to Pipeline, directly or through Command.
// Pipeline holds one connection from the pool for the whole exchange, so several threads can talk
// to Redis at once. The mutex guards the idle list alone and is not held while waiting on the
// network. Connection failures surface as LeaderboardStoreUnavailable.
class RedisLeaderboard final : public LeaderboardStore {
public:
    RedisLeaderboard(std::string host, int port) : host_(std::move(host)), port_(port) {}
    ~RedisLeaderboard() override {
        // Frees the connections lying idle; one that is taken is not in this list, so no call may
        // still be running here.
        for (redisContext* c : idle_) redisFree(c);
    }

    bool Open(std::string& error) {
        try {
            // An error reply comes back from Command like any other reply, for instance when the
            // server demands a password. It is thrown here so that both kinds of failure end in
            // the one message below. After success the connection stays in the pool for the first
            // request.
            Reply pong = Command({"PING"});
            if (pong->type == REDIS_REPLY_ERROR) throw LeaderboardStoreUnavailable(pong->str);
        } catch (const LeaderboardStoreUnavailable& e) {
            error = "cannot reach Redis at " + Describe() + ": " + e.what();
            return false;
        }
        return true;
    }

    SignIn SignInInstall(const std::string& digest, const std::string& secretHash, const std::string& defaultName,
                         const std::string& tokenHash, std::int64_t nowMs, LeaderboardInstall& install) override {
        // The "1" tells Redis that one key follows; the rest arrive as ARGV[1] to ARGV[6]. Redis
        // runs a script without other commands in between, so two servers cannot both register the
        // same install. The script deletes the old token before it sets the new one, so signing in
        // with an unchanged token hash still leaves a valid key.
        Reply r = Command({"EVAL", kSignIn, "1", InstallKey(digest), secretHash, defaultName, tokenHash,
                           std::to_string(nowMs), "pm:token:", digest});
        // Must come before the next test: an error reply has size 0 and would otherwise be
        // reported as a wrong secret.
        if (r->type == REDIS_REPLY_ERROR) throw LeaderboardStoreUnavailable(r->str);
        // The script's false arrives as nil.
        if (r.IsNil() || r.Size() != 2) return SignIn::WrongSecret;
        install = {digest, r.At(0), ToInt(r.At(1))};
        return SignIn::SignedIn;
    }

    // Two steps: the token key holds the digest, and the digest names the install's hash. The key
    // prefix must match the one SignInInstall passes to its script.
    std::optional<LeaderboardInstall> InstallOf(const std::string& tokenHash) override {
        Reply digest = Command({"GET", "pm:token:" + tokenHash});
        if (digest.IsNil()) return std::nullopt;
        Reply fields = Command({"HMGET", InstallKey(digest.Text()), "name", "registered"});
        // HMGET on a missing hash still answers with two elements, both nil, so the size alone
        // does not show whether the install exists.
        if (fields.Size() != 2 || fields.NilAt(0)) return std::nullopt;
        return LeaderboardInstall{digest.Text(), fields.At(0), ToInt(fields.At(1))};
    }

    bool Allow(const std::string& key, int limit, std::int64_t windowMs, std::int64_t nowMs) override {
        // The window's number is part of the key, so a new window starts on a fresh counter. With
        // windowMs 60000, nowMs 125000 counts under window 2, and from 180000 on under window 3.
        // windowMs must not be zero.
        const std::string counter = "pm:requests:" + key + ":" + std::to_string(nowMs / windowMs);
        // INCR starts a missing key at 0 and answers with the new count. The expiry of two windows
        // keeps the counter alive until its own window is over, then lets Redis drop it.
        std::vector<Reply> replies = Pipeline({{"INCR", counter}, {"PEXPIRE", counter, std::to_string(2 * windowMs)}});
        // Refused requests are counted too. With limit 3 the fourth request in a window reads 4
        // and is refused.
        return replies[0].Integer() <= limit;
    }

    std::optional<BestScore> Best(const std::string& board, const std::string& digest) override {
        Reply order = Command({"ZSCORE", BoardKey(board), digest});
        if (order.IsNil()) return std::nullopt;
        // Undoes Order: 25769803675 / 2^32 gives level 5, and the remainder 4294967195 gives
        // kEpoch + 100 seconds. The time comes back in milliseconds but is exact to the second.
        const auto value = static_cast<std::int64_t>(std::stod(order.Text()));
        return BestScore{value / kSeconds, (kEpoch + kSeconds - 1 - value % kSeconds) * 1000};
    }

    bool Submit(const std::string& board, const std::string& digest, std::int64_t score, std::int64_t nowMs) override {
        // GT: only ever upwards; a level reached again later orders lower and is not taken.
        Reply changed = Command({"ZADD", BoardKey(board), "GT", "CH", std::to_string(Order(score, nowMs / 1000)), digest});
        // CH makes ZADD count changed members as well as added ones; without it, raising an
        // existing score would answer 0. GT does not hinder a first score from being added.
        return changed->type == REDIS_REPLY_INTEGER && changed.Integer() > 0;
    }

    // Ranks count from 1 and both ends are included, while ZREVRANGE counts from 0: ranks 11 to 20
    // become 10 to 19. Members with the same number come in descending digest order.
    std::vector<LeaderboardRow> Rows(const std::string& board, std::int64_t first, std::int64_t last) override {
        std::vector<LeaderboardRow> rows;
        if (first < 1) first = 1;
        if (last < first) return rows;
        Reply page = Command({"ZREVRANGE", BoardKey(board), std::to_string(first - 1), std::to_string(last - 1),
                              "WITHSCORES"});
        std::vector<std::vector<std::string>> names;
        // The reply alternates digest and score, so the row index is i / 2: with first = 11, i = 4
        // is rank 13.
        for (std::size_t i = 0; i + 1 < page.Size(); i += 2) {
            const auto value = static_cast<std::int64_t>(std::stod(page.At(i + 1)));
            rows.push_back({first + static_cast<std::int64_t>(i / 2), page.At(i), "", value / kSeconds});
            names.push_back({"HGET", InstallKey(page.At(i)), "name"});
        }
        // Fetches the names in one round trip. Replies keep the order of the commands, so found[i]
        // belongs to rows[i]; a missing name becomes empty text.
        std::vector<Reply> found = Pipeline(names);
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i].name = found[i].Text();
        return rows;
    }

    std::optional<std::int64_t> Rank(const std::string& board, const std::string& digest) override {
        Reply rank = Command({"ZREVRANK", BoardKey(board), digest});
        if (rank.IsNil()) return std::nullopt;
        return rank.Integer() + 1;
    }

    // The name lives in the install's hash, not in the sorted sets, so one write changes it for
    // every board.
    void Rename(const std::string& digest, const std::string& name) override {
        Command({"HSET", InstallKey(digest), "name", name});
    }

    std::string Describe() const override { return "Redis at " + host_ + ":" + std::to_string(port_); }

private:
    static std::string InstallKey(const std::string& digest) { return "pm:install:" + digest; }
    static std::string BoardKey(const std::string& board) { return "pm:board:" + board; }

    // A connection of the pool (a new one when none is idle).
    redisContext* Take() {
        {
            // The lock ends with this block, before a new connection is made, so a slow connect
            // does not hold up other threads.
            std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                redisContext* c = idle_.back();
                idle_.pop_back();
                return c;
            }
        }
        // Two seconds, for connecting and then for reads and writes on the connection.
        const timeval timeout{2, 0};
        redisContext* c = redisConnectWithTimeout(host_.c_str(), port_, timeout);
        // hiredis returns null when it cannot allocate, but a context with err set when connecting
        // fails. That context must still be freed, after its message is copied out of it.
        if (!c || c->err) {
            const std::string why = c ? c->errstr : "out of memory";
            if (c) redisFree(c);
            throw LeaderboardStoreUnavailable(why);
        }
        redisSetTimeout(c, timeout);
        return c;
    }
    // Only for a connection whose replies have all been read; the next borrower would take a
    // leftover reply for its own.
    void Give(redisContext* c) {
        std::lock_guard lock(mutex_);
        idle_.push_back(c);
    }

    // Queues all commands first, then reads one reply per command, in order. Error replies are
    // returned to the caller; a failed exchange throws, and the replies already read are freed
    // with the vector.
    std::vector<Reply> Pipeline(const std::vector<std::vector<std::string>>& commands) {
        redisContext* c = Take();
        for (const auto& args : commands) {
            std::vector<const char*> argv;
            std::vector<std::size_t> lengths;
            for (const std::string& a : args) {
                argv.push_back(a.data());
                lengths.push_back(a.size());
            }
            // Formats the command into the connection's own buffer, so argv and lengths may go
            // afterwards. Nothing is sent until the first redisGetReply.
            redisAppendCommandArgv(c, static_cast<int>(argv.size()), argv.data(), lengths.data());
        }
        std::vector<Reply> replies;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            void* reply = nullptr;
            if (redisGetReply(c, &reply) != REDIS_OK || !reply) {
                const std::string why = c->errstr;
                redisFree(c);  // a connection in an unknown state is not given back
                throw LeaderboardStoreUnavailable(why);
            }
            replies.emplace_back(reply);
        }
        Give(c);
        return replies;
    }
    // One command gives exactly one reply, so front() exists; it is moved out because a Reply
    // cannot be copied.
    Reply Command(const std::vector<std::string>& args) { return std::move(Pipeline({args}).front()); }

    std::string host_;
    int port_;
    std::mutex mutex_;
    std::vector<redisContext*> idle_;
};

}  // namespace

// Returns null with the reason in error when the server does not answer the ping properly.
std::unique_ptr<LeaderboardStore> OpenRedisLeaderboard(const std::string& host, int port, std::string& error) {
    auto store = std::make_unique<RedisLeaderboard>(host, port);
    if (!store->Open(error)) return nullptr;
    return store;
}

}  // namespace server

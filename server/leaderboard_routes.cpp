/*
 * Answers sign-in, score, ranking and rename requests in JSON on top of a LeaderboardStore.
 * Sign-in trades a device digest and secret for a random token; the other three handlers first go
 * through Caller, which turns the token back into an install and charges its allowance. The
 * handlers keep no player data between requests: what lasts is in the store, so one Leaderboard
 * object can serve all the routes. Guarded wraps each handler so that a lost store becomes a 503.
 */
#include "server/leaderboard_routes.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <memory>

#include "server/leaderboard_rules.h"
#include "server/leaderboard_store.h"
#include "server/secret_digest.h"

namespace server {

namespace {

constexpr std::int64_t kTopRows = 50;
// Rows shown on each side of the player, so up to 5 with the player's own.
constexpr std::int64_t kNeighbours = 2;
constexpr int kSignInsPerWindow = 20;
// The one capture group is the board id that the handlers read as matches[1]; an id of another
// length or with other characters misses the route.
constexpr const char* kBoard = R"(/leaderboards/([A-Za-z0-9]{18}))";

using Json = nlohmann::json;

void Answer(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}
void Refuse(httplib::Response& response, int status, const std::string& why) { Answer(response, status, {{"error", why}}); }

bool IsHex(const std::string& text, std::size_t size) {
    if (text.size() != size) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Digests are brought to one case so that a device is a single install however it writes its hex.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The body as an object with that member as a string, or nothing.
std::optional<std::string> TextMember(const std::string& body, const char* name) {
    const Json json = Json::parse(body, nullptr, false);
    if (!json.is_object() || !json.contains(name) || !json[name].is_string()) return std::nullopt;
    return json[name].get<std::string>();
}

// Tells the caller which row is theirs without sending anyone's digest.
Json RowJson(const LeaderboardRow& row, const std::string& you) {
    return {{"rank", row.rank}, {"name", row.name}, {"score", row.score}, {"you", row.digest == you}};
}

class Leaderboard {
public:
    Leaderboard(std::unique_ptr<LeaderboardStore> store, std::function<std::int64_t()> now)
        : store_(std::move(store)), now_(std::move(now)) {}

    void SignIn(const httplib::Request& request, httplib::Response& response) {
        const Json json = Json::parse(request.body, nullptr, false);
        if (!json.is_object() || !json.contains("digest") || !json["digest"].is_string() || !json.contains("secret") ||
            !json["secret"].is_string())
            return Refuse(response, 400, "the body is not {\"digest\": text, \"secret\": text}");
        const std::string digest = Upper(json["digest"].get<std::string>());
        const std::string secret = json["secret"].get<std::string>();
        if (!IsHex(digest, 32)) return Refuse(response, 400, "\"digest\" is not 32 hex digits");
        if (!IsHex(secret, 64)) return Refuse(response, 400, "\"secret\" is not 64 hex digits");
        const std::int64_t now = now_();
        // Charged before the secret is compared, so wrong ones count too: the 21st sign-in for a
        // digest within a window gets 429.
        if (!store_->Allow("signin:" + digest, kSignInsPerWindow, LeaderboardRules::kWindowMs, now))
            return Refuse(response, 429, "too many sign-ins");
        const std::string token = RandomToken();
        LeaderboardInstall install;
        // The store receives only hashes of the secret and the token, so the answer below is the
        // one time the token is given out. It sends install.name and not the default, since a
        // known install may have been renamed.
        if (store_->SignInInstall(digest, Sha256Hex(secret), LeaderboardRules::DefaultName(digest), Sha256Hex(token),
                                  now, install) == LeaderboardStore::SignIn::WrongSecret)
            return Refuse(response, 403, "this device is registered with another secret");
        Answer(response, 200, {{"token", token}, {"name", install.name}});
    }

    void Score(const httplib::Request& request, httplib::Response& response) {
        std::optional<LeaderboardInstall> install = Caller(request, response);
        if (!install) return;
        const Json json = Json::parse(request.body, nullptr, false);
        if (!json.is_object() || !json.contains("score") || !json["score"].is_number_integer())
            return Refuse(response, 400, "the body is not {\"score\": a whole number}");
        // A whole number above the int64 range but within uint64 turns negative here and fails the
        // range check; a still larger one is parsed as floating point and has been refused above.
        const auto score = json["score"].get<std::int64_t>();
        if (score < 1 || score > LeaderboardRules::kMaxScore)
            return Refuse(response, 400, "a score is a level from 1 to " + std::to_string(LeaderboardRules::kMaxScore));
        const std::string board = request.matches[1];
        const std::int64_t now = now_();
        const std::optional<BestScore> best = store_->Best(board, install->digest);
        // Tested before Submit, so a level out of reach is not stored.
        if (score > LeaderboardRules::Reachable(best, install->registeredMs, now))
            return Refuse(response, 422, "no player can have reached that level by now");
        const bool replaced = store_->Submit(board, install->digest, score, now);
        // With a best of 12, a score of 9 replaces nothing and answers best 12; a first score
        // answers itself.
        Answer(response, 200, {{"best", replaced || !best ? score : std::max(score, best->score)}, {"replaced", replaced}});
    }

    void Board(const httplib::Request& request, httplib::Response& response) {
        std::optional<LeaderboardInstall> install = Caller(request, response);
        if (!install) return;
        const std::string board = request.matches[1];
        Json top = Json::array(), around = Json::array(), you = nullptr;
        for (const LeaderboardRow& row : store_->Rows(board, 1, kTopRows)) top.push_back(RowJson(row, install->digest));
        if (const std::optional<std::int64_t> rank = store_->Rank(board, install->digest)) {
            // Rank 1 asks for ranks -1 to 3, so a store has to accept a first rank below 1. Rank
            // and Rows are separate calls: if scores move in between, the player's row can be
            // missing here, and "you" stays null.
            for (const LeaderboardRow& row : store_->Rows(board, *rank - kNeighbours, *rank + kNeighbours)) {
                around.push_back(RowJson(row, install->digest));
                if (row.digest == install->digest) you = RowJson(row, install->digest);
            }
        }
        Answer(response, 200, {{"top", top}, {"you", you}, {"around", around}, {"name", install->name}});
    }

    void Rename(const httplib::Request& request, httplib::Response& response) {
        std::optional<LeaderboardInstall> install = Caller(request, response);
        if (!install) return;
        const std::optional<std::string> name = TextMember(request.body, "name");
        if (!name) return Refuse(response, 400, "the body is not {\"name\": text}");
        const LeaderboardRules::NameCheck check = LeaderboardRules::CheckName(*name);
        if (!check.name) return Refuse(response, 400, check.problem);
        // Stores and answers the trimmed name, so the reply can differ from what was sent.
        store_->Rename(install->digest, *check.name);
        Answer(response, 200, {{"name", *check.name}});
    }

    // Runs the handler, answering 503 when the store is out of reach.
    template <class Handler>
    static httplib::Server::Handler Guarded(std::shared_ptr<Leaderboard> self, Handler handler) {
        // The lambda holds its own shared_ptr, which keeps the Leaderboard alive as long as the
        // server has the route. Exceptions of other types pass through to httplib.
        return [self, handler](const httplib::Request& request, httplib::Response& response) {
            try {
                ((*self).*handler)(request, response);
            } catch (const LeaderboardStoreUnavailable& e) {
                Refuse(response, 503, "the leaderboard is out of reach for now");
            }
        };
    }

private:
    // The install of the request's token, within its allowance; nothing,
    // with the answer given, otherwise.
    std::optional<LeaderboardInstall> Caller(const httplib::Request& request, httplib::Response& response) {
        const std::string header = request.get_header_value("Authorization");
        constexpr std::string_view kBearer = "Bearer ";
        // A missing header or another scheme gives an empty token, which then fails the length
        // check like a malformed one.
        const std::string token = header.rfind(kBearer, 0) == 0 ? header.substr(kBearer.size()) : "";
        if (!IsHex(token, 64)) {
            Refuse(response, 401, "sign in first");
            return std::nullopt;
        }
        const std::string tokenHash = Sha256Hex(token);
        std::optional<LeaderboardInstall> install = store_->InstallOf(tokenHash);
        if (!install) {
            Refuse(response, 401, "this token is not one the leaderboard gave");
            return std::nullopt;
        }
        // Comes after the lookup, so only known tokens get a counter. The three signed-in routes
        // share it, and a new sign-in starts a fresh one, since the key is the token's hash.
        if (!store_->Allow("token:" + tokenHash, LeaderboardRules::kRequestsPerWindow, LeaderboardRules::kWindowMs,
                           now_())) {
            Refuse(response, 429, "too many requests; try again in a minute");
            return std::nullopt;
        }
        return install;
    }

    std::unique_ptr<LeaderboardStore> store_;
    std::function<std::int64_t()> now_;
};

}  // namespace

bool AddLeaderboardRoutes(httplib::Server& http, ServerContext& context, std::string& error) {
    // Opened first: on failure no leaderboard route is added, and no Leaderboard is built around a
    // null store.
    std::unique_ptr<LeaderboardStore> store = OpenLeaderboardStore(context.leaderboardStore, context.dataDir, error);
    if (!store) return false;
    auto board = std::make_shared<Leaderboard>(std::move(store), context.nowMs);
    http.Post("/leaderboard/signin", Leaderboard::Guarded(board, &Leaderboard::SignIn));
    http.Post("/leaderboard/name", Leaderboard::Guarded(board, &Leaderboard::Rename));
    http.Post(std::string(kBoard) + "/scores", Leaderboard::Guarded(board, &Leaderboard::Score));
    http.Get(kBoard, Leaderboard::Guarded(board, &Leaderboard::Board));
    return true;
}

}  // namespace server

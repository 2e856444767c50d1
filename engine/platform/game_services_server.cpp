// The game-services SDK on the desktop: the game's own server.
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <cctype>
#include <random>

#include "engine/log/log.h"
#include "engine/net/http_client.h"
#include "engine/platform/game_services.h"
#include "engine/scene/component.h"
#include "engine/store/data_folder.h"
#include "engine/store/file_io.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// The leading slash is part of the name handed to the data folder's Resolve, which turns it into a
// path or gives nothing.
constexpr std::string_view kSecretFile = "/game_services_secret";
constexpr double kTimeoutSeconds = 10;

// One instance serves the whole process. An empty token means signed out. The two flags guard
// different things: initialized is needed to sign in and to load scores, active to report a score
// and to open the screen, so scores can be loaded without activation.
struct Services {
    GameServicesConfig config;
    bool initialized = false;
    bool active = false;
    bool debug = false;
    std::string token;  // in memory only: a new one each sign-in
    std::function<void(const std::string&)> screen;
};

Services& State() {
    static Services services;
    return services;
}

void Debug(const std::string& line) {
    if (State().debug) Log::Info("game services: " + line);
}

// 64 characters is what InstallSecret writes: 8 words of 8 hex digits. A file with even a trailing
// newline has 65 and is refused. The cast matters because isxdigit is undefined for negative char
// values.
bool IsSecret(const std::string& text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// This install's secret: made on its first launch, kept where only this
// user can read it.
std::string InstallSecret() {
    DataFolder& folder = DataFolder::Current();
    const std::optional<std::filesystem::path> path = folder.Resolve(kSecretFile);
    if (path) {
        // A file that is missing or fails the shape check falls through to a fresh secret, which
        // then takes its place.
        if (std::optional<std::string> kept = ReadFile(*path); kept && IsSecret(*kept)) return *kept;
    }
    std::random_device entropy;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string secret;
    // Each 32-bit word gives eight digits, lowest four bits first: 0x1234ABCD becomes "dcba4321".
    // Eight words make the 64 characters that IsSecret expects on the next launch.
    for (int word = 0; word < 8; ++word) {
        const std::uint32_t bits = entropy();
        for (int nibble = 0; nibble < 8; ++nibble) secret.push_back(kHex[(bits >> (nibble * 4)) & 0xF]);
    }
    // Failing to keep the secret is logged but does not stop the sign-in: the caller still gets a
    // well-formed one.
    if (path && folder.Writable() && WriteFileAtomic(*path, secret))
        chmod(path->c_str(), S_IRUSR | S_IWUSR);
    else
        Log::Error("the game services' secret could not be kept in the data folder; this run signs in as a new player");
    return secret;
}

// Joins serverUrl and path as they are, so the path brings the slash between them. The token is
// read when the request is built: one built before a sign-in has answered carries no Authorization
// header.
HttpRequest Request(HttpRequest::Method method, const std::string& path, std::string body = {}) {
    HttpRequest request;
    request.method = method;
    request.url = State().config.serverUrl + path;
    request.timeoutSeconds = kTimeoutSeconds;
    if (!State().config.userAgent.empty()) request.headers.emplace_back("User-Agent", State().config.userAgent);
    if (!State().token.empty()) request.headers.emplace_back("Authorization", "Bearer " + State().token);
    if (method == HttpRequest::Method::Post) request.headers.emplace_back("Content-Type", "application/json");
    request.body = std::move(body);
    return request;
}

// The last argument turns exceptions off: a body that is not JSON gives a discarded value, for
// which is_object and is_array are both false. Callers must therefore test the type before reading
// fields.
Json BodyOf(const HttpResponse& response) { return Json::parse(response.body, nullptr, false); }

// A network error has its own text and no server answer to read. Otherwise the status comes first,
// then the server's reason if it sent one as text: 409 with {"error":"taken"} gives "status 409:
// taken".
std::string WhyNot(const HttpResponse& response) {
    if (response.networkError) return response.error;
    const Json body = BodyOf(response);
    const std::string reason = body.is_object() && body.contains("error") && body["error"].is_string()
                                   ? body["error"].get<std::string>()
                                   : std::string();
    return "status " + std::to_string(response.status) + (reason.empty() ? "" : ": " + reason);
}

// Tells only whether a server is configured; it does not try the connection.
bool Reachable() { return State().initialized && !State().config.serverUrl.empty(); }

// Rank and score must be JSON integers, so a rank of 3.0 is refused. A null, as for a player
// without a row, also gives nullopt.
std::optional<LeaderboardScoreRow> RowOf(const Json& j) {
    if (!j.is_object() || !j.contains("rank") || !j["rank"].is_number_integer() || !j.contains("score") ||
        !j["score"].is_number_integer() || !j.contains("name") || !j["name"].is_string())
        return std::nullopt;
    return LeaderboardScoreRow{j["rank"].get<std::int64_t>(), j["name"].get<std::string>(),
                               j["score"].get<std::int64_t>(), j.value("you", false)};
}

// A malformed entry is skipped and the rest keep their order: two good rows with a 7 between them
// give two rows.
std::vector<LeaderboardScoreRow> RowsOf(const Json& j) {
    std::vector<LeaderboardScoreRow> rows;
    if (!j.is_array()) return rows;
    for (const Json& item : j)
        if (std::optional<LeaderboardScoreRow> row = RowOf(item)) rows.push_back(*row);
    return rows;
}

// Callers check first that there is an HTTP client and a token. A refusal by the server leaves
// both ok and offline false; offline is set only when the network failed.
void Load(const std::string& leaderboardId, Component& owner, std::function<void(const LeaderboardScores&)> done) {
    HttpClient::Current().Send(Request(HttpRequest::Method::Get, "/leaderboards/" + leaderboardId), owner,
                               [done](const HttpResponse& response) {
                                   LeaderboardScores scores;
                                   const Json body = BodyOf(response);
                                   scores.offline = response.networkError;
                                   scores.ok = response.Succeeded() && body.is_object();
                                   if (!scores.ok) {
                                       Debug("the leaderboard did not come (" + WhyNot(response) + ")");
                                       // Forgetting a refused token makes the next
                                       // LoadLeaderboardScores sign in again. This load is not
                                       // retried: it still reports failure through done.
                                       if (response.status == 401) State().token.clear();
                                   } else {
                                       scores.top = RowsOf(body["top"]);
                                       scores.you = RowOf(body["you"]);
                                       scores.around = RowsOf(body["around"]);
                                       if (body.contains("name") && body["name"].is_string())
                                           scores.name = body["name"].get<std::string>();
                                   }
                                   done(scores);
                               });
}

}  // namespace

GameServicesConfig DefaultGameServicesConfig(std::string serverUrl, std::string deviceDigest, std::string userAgent) {
    return {std::move(serverUrl), std::move(deviceDigest), std::move(userAgent)};
}

// A token belongs to the configuration it was obtained with, so it is dropped and the next load
// signs in anew. The active and debug flags and the screen stay as they were.
void InitializeGameServices(const GameServicesConfig& config) {
    Services& s = State();
    s.config = config;
    s.initialized = true;
    s.token.clear();
}

void ActivateGameServices() { State().active = true; }

void SetGameServicesDebugLog(bool enabled) { State().debug = enabled; }

// Means that a token is held, not that the server still accepts it. A load answered with 401, a
// failed sign-in or a new initialization empties it.
bool GameServicesAuthenticated() { return !State().token.empty(); }

// The interactivity is ignored, as nothing here prompts the player. Without a server, done is
// called before this function returns; otherwise it is called from the response handler.
void AuthenticateGameServices(SignInInteractivity, Component& owner, std::function<void(bool)> done) {
    if (!Reachable() || !HttpClient::HasCurrent()) {
        Debug("no server to sign in to");
        if (done) done(false);
        return;
    }
    const Json body = {{"digest", State().config.deviceDigest}, {"secret", InstallSecret()}};
    // The debug line names the digest only; the secret stays out of the log.
    Debug("signing in as " + State().config.deviceDigest);
    HttpClient::Current().Send(Request(HttpRequest::Method::Post, "/leaderboard/signin", body.dump()), owner,
                               [done](const HttpResponse& response) {
                                   const Json answer = BodyOf(response);
                                   const bool ok = response.Succeeded() && answer.is_object() &&
                                                   answer.contains("token") && answer["token"].is_string();
                                   // Assigned on failure too, so a failed sign-in also ends an
                                   // earlier one. A successful status without a text token counts
                                   // as failure.
                                   State().token = ok ? answer["token"].get<std::string>() : std::string();
                                   if (!ok) Debug("sign-in failed (" + WhyNot(response) + ")");
                                   if (done) done(ok);
                               });
}

// Unlike loading, reporting does not sign in by itself: without activation or a token the score is
// answered with false at once and is not queued for later.
void ReportLeaderboardScore(std::int64_t score, const std::string& leaderboardId, Component& owner,
                            std::function<void(bool)> done) {
    if (!State().active || !GameServicesAuthenticated() || !HttpClient::HasCurrent()) {
        if (done) done(false);
        return;
    }
    // The doubled braces make an object, {"score":1200}; a single pair would make the array
    // ["score",1200].
    const Json body = {{"score", score}};
    HttpClient::Current().Send(
        Request(HttpRequest::Method::Post, "/leaderboards/" + leaderboardId + "/scores", body.dump()), owner,
        [done](const HttpResponse& response) {
            if (!response.Succeeded()) Debug("the score was not taken (" + WhyNot(response) + ")");
            if (done) done(response.Succeeded());
        });
}

void SetLeaderboardScreen(std::function<void(const std::string&)> open) { State().screen = std::move(open); }

void ShowLeaderboardUI(const std::string& leaderboardId) {
    if (State().active && State().screen) State().screen(leaderboardId);
}

// With a token the load goes out directly; without one it signs in first and loads from that
// answer. Here done must not be empty, since it is called unchecked on every path.
void LoadLeaderboardScores(const std::string& leaderboardId, Component& owner,
                           std::function<void(const LeaderboardScores&)> done) {
    if (!Reachable() || !HttpClient::HasCurrent()) {
        LeaderboardScores none;
        none.offline = true;
        done(none);
        return;
    }
    if (GameServicesAuthenticated()) return Load(leaderboardId, owner, std::move(done));
    // The sign-in answers later, so the owner is held as a Ref and tested before Load uses it; a
    // captured plain reference could dangle.
    Ref<Component> keep(owner);
    AuthenticateGameServices(SignInInteractivity::NoPrompt, owner, [leaderboardId, keep, done](bool signedIn) {
        if (signedIn && keep) return Load(leaderboardId, *keep.Get(), done);
        // A sign-in that the server refused is reported as offline too, just like one that never
        // reached it.
        LeaderboardScores none;
        none.offline = true;
        done(none);
    });
}

void SetLeaderboardDisplayName(const std::string& name, Component& owner,
                               std::function<void(const DisplayNameChange&)> done) {
    if (!GameServicesAuthenticated() || !HttpClient::HasCurrent()) {
        done({false, true, "", ""});
        return;
    }
    const Json body = {{"name", name}};
    // The name may hold invalid UTF-8, on which a plain dump would throw; the replace handler
    // writes a replacement character instead. The -1 keeps the JSON on one line.
    HttpClient::Current().Send(Request(HttpRequest::Method::Post, "/leaderboard/name",
                                       body.dump(-1, ' ', false, Json::error_handler_t::replace)),
                               owner, [done](const HttpResponse& response) {
                                   DisplayNameChange change;
                                   const Json answer = BodyOf(response);
                                   change.offline = response.networkError;
                                   change.ok = response.Succeeded() && answer.is_object() &&
                                               answer.contains("name") && answer["name"].is_string();
                                   if (change.ok) {
                                       // Taken from the answer rather than from the name sent, so
                                       // the caller learns the name as the server states it.
                                       change.name = answer["name"].get<std::string>();
                                   } else if (answer.is_object() && answer.contains("error") &&
                                              answer["error"].is_string()) {
                                       change.problem = answer["error"].get<std::string>();
                                   }
                                   done(change);
                               });
}

}  // namespace engine

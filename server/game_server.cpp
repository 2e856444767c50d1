#include "server/game_server.h"

#include <cerrno>
#include <cstring>

#include <sys/socket.h>

#include "server/ad_routes.h"
#include "server/config_routes.h"
#include "server/dashboard_routes.h"
#include "server/event_routes.h"
#include "server/leaderboard_routes.h"
#include "server/level_routes.h"
#include "server/path_guard.h"
#include "server/web_bundle_routes.h"

namespace server {

namespace {

// Keep-alive connections each hold a worker while open; enough for a few
// dozen games or a load test's connections at once.
constexpr std::size_t kWorkers = 32;
constexpr std::size_t kRequestsPerConnection = 1000;
constexpr std::size_t kMaxRequestBody = std::size_t{1} << 20;

}  // namespace

GameServer::GameServer(const ServerOptions& options, LogSink log, std::function<std::int64_t()> nowMs)
    : options_(WithDefaultFolders(options)),
      context_{ContentFolder(options_.content), options_.dataDir, ContentFolder(options_.webBundle)} {
    context_.leaderboardStore = options_.leaderboardStore;
    if (nowMs) context_.nowMs = std::move(nowMs);
    // The stores open in it as their routes are added; Bind says if it cannot be made.
    std::error_code made;
    std::filesystem::create_directories(context_.dataDir, made);
    http_.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // The library's default also shares the port with any other server on
    // it; a second one started by mistake must fail instead of taking half
    // of the requests.
    http_.set_socket_options([](int socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http_.set_keep_alive_max_count(kRequestsPerConnection);
    // Head and body go out in separate writes: without this, Nagle's wait
    // for the peer's delayed ACK adds 40 ms to every answer.
    http_.set_tcp_nodelay(true);
    http_.set_payload_max_length(kMaxRequestBody);
    LogRequests(http_, std::move(log));
    GuardPaths(http_);
    http_.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) response.set_content(response.status == 404 ? "not found\n" : "error\n", "text/plain");
    });
    AddConfigRoutes(http_, context_);
    AddLevelRoutes(http_, context_);
    AddAdRoutes(http_, context_);
    AddEventRoutes(http_, context_);
    AddDashboardRoutes(http_, context_);
    if (!AddLeaderboardRoutes(http_, context_, setupError_)) setupError_ = "leaderboard: " + setupError_;
    // Last: its catch-all file route must not shadow the others.
    AddWebBundleRoutes(http_, context_);
}

int GameServer::Bind(std::string& error) {
    if (!setupError_.empty()) {
        error = setupError_;
        return -1;
    }
    std::error_code made;
    std::filesystem::create_directories(context_.dataDir, made);
    if (made) {
        error = "cannot create the data folder " + context_.dataDir.string() + ": " + made.message();
        return -1;
    }
    int port = options_.port;
    if (port == 0) {
        port = http_.bind_to_any_port(options_.host);
    } else if (!http_.bind_to_port(options_.host, port)) {
        port = -1;
    }
    if (port < 0) error = "cannot listen on " + options_.host + ":" + std::to_string(options_.port) + ": " + std::strerror(errno);
    return port;
}

bool GameServer::Run() { return http_.listen_after_bind(); }

}  // namespace server

#pragma once

#include <httplib.h>

#include <cstdint>
#include <functional>
#include <string>

#include "server/request_log.h"
#include "server/server_context.h"
#include "server/server_options.h"

namespace server {

// The game's server: every route group on one cpp-httplib server, each
// request logged. Bind, then Run on a thread of its own; Stop from any.
class GameServer {
public:
    // `nowMs` replaces the system's clock (tests move their own).
    GameServer(const ServerOptions& options, LogSink log, std::function<std::int64_t()> nowMs = {});
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // The port it listens on (a free one when asked for 0), or -1 with the reason.
    int Bind(std::string& error);
    // Serves until Stop. False when it could not.
    bool Run();
    void Stop() { http_.stop(); }
    // Run has begun taking connections (a Stop before that would go unheard).
    bool Running() const { return http_.is_running(); }

    const ServerContext& Context() const { return context_; }

private:
    ServerOptions options_;
    ServerContext context_;
    std::string setupError_;  // a route group that could not start
    httplib::Server http_;
};

}  // namespace server

#pragma once

#include <httplib.h>

#include <string>

#include "server/request_log.h"
#include "server/server_context.h"
#include "server/server_options.h"

namespace server {

// The game's server: every route group on one cpp-httplib server, each
// request logged. Bind, then Run on a thread of its own; Stop from any.
class GameServer {
public:
    GameServer(const ServerOptions& options, LogSink log);
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // The port it listens on (a free one when asked for 0), or -1 with the reason.
    int Bind(std::string& error);
    // Serves until Stop. False when it could not.
    bool Run();
    void Stop() { http_.stop(); }

    const ServerContext& Context() const { return context_; }

private:
    ServerOptions options_;
    ServerContext context_;
    httplib::Server http_;
};

}  // namespace server

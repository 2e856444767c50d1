#pragma once

#include <httplib.h>

#include <functional>
#include <string>

namespace server {

// Where log lines go: standard output by default, a test's list in tests.
using LogSink = std::function<void(const std::string& line)>;
LogSink StandardOutputSink();

// One line per request answered:
//   2026-01-01T00:00:00Z 127.0.0.1 GET /configs?media=&status=Organic 200 512
// (time in UTC, peer, method, target as sent, status, body bytes).
void LogRequests(httplib::Server& http, LogSink sink);

// Characters a peer could use to forge lines are shown escaped.
std::string Printable(const std::string& text);

}  // namespace server

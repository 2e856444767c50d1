/*
 * Builds one text line per answered request and passes it to a sink, which decides where it goes.
 * Text chosen by the peer goes through Printable first, so that a line keeps its fields and stays
 * one line.
 */
#include "server/request_log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>

namespace server {

namespace {

// Uses gmtime_r with a local buffer because several threads may log at once. The text takes 20
// characters and fits the array.
std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

}  // namespace

// The space is escaped because it separates the fields, and the backslash so that a literal one
// cannot pass for an escape: "a b" becomes "a\x20b". Bytes from 0x80 up pass unchanged.
std::string Printable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f || c == ' ' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

LogSink StandardOutputSink() {
    // Shared, because a std::function must be copyable and a mutex is not; copies of the sink then
    // use the same lock and their lines do not mix.
    auto mutex = std::make_shared<std::mutex>();
    return [mutex](const std::string& line) {
        std::lock_guard lock(*mutex);
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
}

void LogRequests(httplib::Server& http, LogSink sink) {
    http.set_logger([sink = std::move(sink)](const httplib::Request& request, const httplib::Response& response) {
        sink(UtcNow() + " " + request.remote_addr + " " + Printable(request.method) + " " + Printable(request.target) +
             " " + std::to_string(response.status) + " " + std::to_string(response.body.size()));
    });
}

}  // namespace server

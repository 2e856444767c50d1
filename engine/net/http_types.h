#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One request to a web server. Headers are sent as given, in order.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;             // sent with a POST
    double timeoutSeconds = 10;   // the whole exchange, connection included
};

// What came back. A request either got a response (any status, networkError
// false) or did not (networkError true, error says why: refused, timed out,
// certificate rejected, too many redirects, body too large, cancelled).
struct HttpResponse {
    int status = 0;  // 0 without a response
    std::string body;
    bool networkError = false;
    std::string error;

    // A response whose status says the server did what was asked.
    bool Succeeded() const { return !networkError && status >= 200 && status < 300; }
};

// Limits every backend keeps.
inline constexpr std::size_t kHttpMaxBodyBytes = std::size_t{8} << 20;
inline constexpr int kHttpMaxRedirects = 5;

}  // namespace engine

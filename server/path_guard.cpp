/*
 * Checks request paths in a handler that httplib runs before routing. A path that fails is
 * answered there with 400; for the others the handler reports Unhandled, which lets routing go on.
 */
#include "server/path_guard.h"

namespace server {

bool IsPlainPath(std::string_view path) {
    if (path.empty() || path.front() != '/') return false;
    for (char c : path)
        if (c == '\\' || c == '%' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    if (path.find("//") != std::string_view::npos) return false;
    // Walks the parts between slashes and compares them whole: "/a/../b" is refused, while "/a..b"
    // passes. After a trailing slash start equals the size, which substr accepts and answers with
    // an empty part.
    std::size_t start = 1;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

void GuardPaths(httplib::Server& http) {
    http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (IsPlainPath(request.path)) return httplib::Server::HandlerResponse::Unhandled;
        response.status = 400;
        response.set_content("bad path\n", "text/plain");
        return httplib::Server::HandlerResponse::Handled;
    });
}

}  // namespace server

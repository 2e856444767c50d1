/*
 * Serves the level tables by reading the content folder on each request, with 404 for a number out
 * of range or a missing file. The handler keeps a reference into the context, which must therefore
 * outlive the HTTP server.
 */
#include "server/level_routes.h"

#include "server/config_routes.h"

namespace server {

void AddLevelRoutes(httplib::Server& http, ServerContext& context) {
    ContentFolder& content = context.content;
    http.Get(R"(/Lumora/level(\d)\.json)", [&content](const httplib::Request& request, httplib::Response& response) {
        // The pattern admits exactly one digit, so the first character is the whole number; 0
        // matches the route but fails the range check.
        const int table = request.matches[1].str()[0] - '0';
        auto file = table >= 1 && table <= kLevelTables ? content.Read(LevelTableFile(table)) : nullptr;
        if (!file) {
            response.status = 404;
            return;
        }
        response.set_content(file->bytes, "application/json");
    });
}

}  // namespace server

/*
 * Serves the advertisement inventory and its images by reading them through the shared content
 * folder. Both handlers keep a reference to that folder, so the context must outlive the HTTP
 * server's use of them.
 */
#include "server/ad_routes.h"

namespace server {

void AddAdRoutes(httplib::Server& http, ServerContext& context) {
    ContentFolder& content = context.content;
    http.Get("/ads/inventory", [&content](const httplib::Request&, httplib::Response& response) {
        auto file = content.Read(kAdInventoryFile);
        if (!file) {
            response.status = 404;
            return;
        }
        response.set_content(file->bytes, "application/json");
    });
    // The name pattern admits no slash and no further dot, so "a.b.png" or a picture in a
    // subfolder does not match this route.
    http.Get(R"(/ads/images/([A-Za-z0-9_\-]+)\.(png|jpg))",
             [&content](const httplib::Request& request, httplib::Response& response) {
                 const std::string name = request.matches[1].str() + "." + request.matches[2].str();
                 auto file = content.Read("ads/images/" + name);
                 if (!file) {
                     response.status = 404;
                     return;
                 }
                 response.set_content(file->bytes, request.matches[2].str() == "png" ? "image/png" : "image/jpeg");
             });
}

}  // namespace server

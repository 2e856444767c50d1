/*
 * Serves a folder over HTTP from a background thread, on a port the system picks. The constructor
 * mounts, binds and then starts the thread, and the destructor stops the server before it joins.
 */
#include "tests/app/web/bundle_server.h"

#include <httplib.h>

#include <cstdlib>

namespace web_test {

BundleServer::BundleServer(const std::filesystem::path& bundle) : server_(std::make_unique<httplib::Server>()) {
    // A folder that cannot be mounted leaves the port at 0 and no thread running, which Serving
    // reports as false.
    if (!server_->set_mount_point("/", bundle.string())) return;
    // Binding happens here and not in the thread, so the port is known when the constructor
    // returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ > 0) thread_ = std::thread([this] { server_->listen_after_bind(); });
}

BundleServer::~BundleServer() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string BundleServer::PageUrl(const std::string& query) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/index.html" + query;
}

std::filesystem::path BundleDir() {
    const char* dir = std::getenv("PM_WEB_BUNDLE");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(PM_WEB_BUNDLE_DEFAULT);
}

}  // namespace web_test

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace web_test {

// The web bundle served on 127.0.0.1 at a free port, for as long as this lives.
class BundleServer {
public:
    explicit BundleServer(const std::filesystem::path& bundle);
    ~BundleServer();
    BundleServer(const BundleServer&) = delete;
    BundleServer& operator=(const BundleServer&) = delete;

    bool Serving() const { return port_ > 0; }
    // The page's address, with a query such as "?frames=120".
    std::string PageUrl(const std::string& query = "") const;

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
};

// Where ./web put the bundle, or PM_WEB_BUNDLE.
std::filesystem::path BundleDir();

}  // namespace web_test

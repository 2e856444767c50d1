#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "server/game_server.h"

namespace testing_support {

// The game's own server, in this process on 127.0.0.1 and a free port, over
// a copy of the project's server content in a folder of its own (so a test
// may change a table), serving the web bundle in webBundle if given. Stops
// when it goes.
class LocalGameServer {
public:
    struct Setup {
        int port = 0;  // 0 takes a free one; another is that port again (a server that comes back)
        std::string leaderboardStore = "sqlite";  // as the server's option says
        std::filesystem::path webBundle;          // none: a folder without one

        static Setup OnPort(int port) {
            Setup setup;
            setup.port = port;
            return setup;
        }
        static Setup WithStore(std::string store) {
            Setup setup;
            setup.leaderboardStore = std::move(store);
            return setup;
        }
        static Setup Serving(std::filesystem::path bundle) {
            Setup setup;
            setup.webBundle = std::move(bundle);
            return setup;
        }
    };
    explicit LocalGameServer(const std::string& name);
    LocalGameServer(const std::string& name, Setup setup);
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    int Port() const { return port_; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    const std::filesystem::path& Content() const { return content_; }
    const std::filesystem::path& DataDir() const { return data_; }
    // The server's clock runs this much further ahead of the system's.
    void AdvanceClock(double seconds) { offsetMs_ += static_cast<std::int64_t>(seconds * 1000); }
    std::vector<std::string> LogLines() const;
    // Log lines whose target starts with the path.
    int Requests(const std::string& pathPrefix) const;
    // A line is written just after its answer goes out: waits (two seconds
    // at most) until there are at least that many, and gives the count.
    int AwaitRequests(const std::string& pathPrefix, int atLeast) const;

private:
    std::filesystem::path folder_, content_, data_;
    mutable std::mutex mutex_;
    std::vector<std::string> log_;
    std::unique_ptr<server::GameServer> server_;
    std::thread thread_;
    int port_ = -1;
    std::atomic<std::int64_t> offsetMs_{0};
};

}  // namespace testing_support

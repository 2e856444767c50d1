#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/game_server.h"

namespace testing_support {

// The game's own server, in this process on 127.0.0.1 and a free port, over
// a copy of the project's server content in a folder of its own (so a test
// may change a table), serving the web bundle in webBundle if given. Stops
// when it goes.
class LocalGameServer {
public:
    explicit LocalGameServer(const std::string& name, const std::filesystem::path& webBundle = {});
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    int Port() const { return port_; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    const std::filesystem::path& Content() const { return content_; }
    const std::filesystem::path& DataDir() const { return data_; }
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
};

}  // namespace testing_support

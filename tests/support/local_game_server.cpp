/*
 * Runs a real GameServer on a thread inside the test process. The constructor lays out a fresh
 * folder, binds the port and returns only once the server is running, so a test can send requests
 * at once; the destructor stops the thread before it removes the folder. The server calls back
 * into this object for its log and its clock while tests use both, so the log is kept under a
 * mutex and the clock's offset is atomic.
 */
#include "tests/support/local_game_server.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/store/resources.h"

namespace testing_support {

LocalGameServer::LocalGameServer(const std::string& name) : LocalGameServer(name, Setup{}) {}

LocalGameServer::LocalGameServer(const std::string& name, Setup setup) {
    // Name and process id together make the folder. Two servers alive in one process need
    // different names, or the second would delete the first one's files.
    folder_ = std::filesystem::temp_directory_path() / ("pm_server_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    content_ = folder_ / "content";
    data_ = folder_ / "data";
    std::filesystem::create_directories(folder_);
    std::filesystem::copy(engine::Resources::Root() / "remote", content_, std::filesystem::copy_options::recursive);

    server::ServerOptions options;
    options.content = content_;
    options.dataDir = data_;
    // None given: a folder without one, rather than whatever ./web last built.
    options.webBundle = setup.webBundle.empty() ? folder_ / "no-web-bundle" : setup.webBundle;
    options.port = setup.port;
    options.leaderboardStore = setup.leaderboardStore;
    const auto now = [this] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count() +
               offsetMs_.load();
    };
    server_ = std::make_unique<server::GameServer>(
        options,
        [this](const std::string& line) {
            std::lock_guard lock(mutex_);
            log_.push_back(line);
        },
        now);
    std::string error;
    // Done here and not on the thread, so that the port is known when the constructor returns and
    // a failure reaches the test as an exception.
    port_ = server_->Bind(error);
    if (port_ < 0) throw std::runtime_error(error);
    thread_ = std::thread([this] { server_->Run(); });
    // A server stopped before it runs would never hear it.
    while (!server_->Running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalGameServer::~LocalGameServer() {
    server_->Stop();
    // The thread uses server_, the log and the offset, so it has to end before any of them is
    // destroyed.
    thread_.join();
    std::filesystem::remove_all(folder_);
}

std::vector<std::string> LocalGameServer::LogLines() const {
    std::lock_guard lock(mutex_);
    return log_;
}

int LocalGameServer::Requests(const std::string& pathPrefix) const {
    std::lock_guard lock(mutex_);
    // Looks for the method, a space and the prefix: "/conf" also counts a line with "GET
    // /configs?media=".
    return static_cast<int>(std::count_if(log_.begin(), log_.end(), [&](const std::string& line) {
        return line.find(" GET " + pathPrefix) != std::string::npos || line.find(" POST " + pathPrefix) != std::string::npos;
    }));
}

int LocalGameServer::AwaitRequests(const std::string& pathPrefix, int atLeast) const {
    for (int i = 0; i < 400 && Requests(pathPrefix) < atLeast; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return Requests(pathPrefix);
}

}  // namespace testing_support

#pragma once

#include <sys/types.h>

#include <string>

namespace testing_support {

// A real redis-server of the test's own on 127.0.0.1 and a free port,
// keeping nothing on disk; stopped when this goes.
class RedisProcess {
public:
    // Empty when redis-server is not installed (the test then skips).
    static std::string ServerPath();

    RedisProcess();
    ~RedisProcess();
    RedisProcess(const RedisProcess&) = delete;
    RedisProcess& operator=(const RedisProcess&) = delete;

    // 0 when it did not start.
    int Port() const { return port_; }
    std::string Url() const { return "redis://127.0.0.1:" + std::to_string(port_); }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::string folder_;
};

}  // namespace testing_support

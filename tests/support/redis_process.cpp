/*
 * Starts a redis-server as a child process on a loopback port the kernel picked, and ends it with
 * the object. The constructor takes a port from FreePort, forks, then polls AnswersPing until the
 * server replies, exits or runs out of time. port_ is set only after a reply, while pid_ above
 * zero means there is a child that still has to be stopped and reaped.
 */
#include "tests/support/redis_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

namespace testing_support {

namespace {

int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    // With sin_port left at zero the kernel assigns a free port, and getsockname reads it back.
    // The port is released on return, so another process may take it before the server binds; the
    // constructor's retries cover that.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

bool AnswersPing(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool pong = false;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const char ping[] = "PING\r\n";
        char reply[16] = {};
        // The terminating NUL is not sent, and 7 is the length of "+PONG" with its line ending.
        if (write(fd, ping, sizeof ping - 1) == static_cast<ssize_t>(sizeof ping - 1) && read(fd, reply, 7) > 0)
            pong = std::strncmp(reply, "+PONG", 5) == 0;
    }
    close(fd);
    return pong;
}

}  // namespace

std::string RedisProcess::ServerPath() {
    for (const char* path : {"/usr/bin/redis-server", "/usr/local/bin/redis-server"})
        if (access(path, X_OK) == 0) return path;
    return {};
}

RedisProcess::RedisProcess() {
    const std::string server = ServerPath();
    if (server.empty()) return;
    folder_ = (std::filesystem::temp_directory_path() / ("pm_redis_" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(folder_);
    for (int attempt = 0; attempt < 3 && port_ == 0; ++attempt) {
        const int port = FreePort();
        pid_ = fork();
        if (pid_ == 0) {
            // Its start-up notes would fill the test's output.
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            const std::string portText = std::to_string(port);
            execl(server.c_str(), "redis-server", "--port", portText.c_str(), "--bind", "127.0.0.1", "--save", "",
                  "--appendonly", "no", "--dir", folder_.c_str(), "--loglevel", "warning",
                  static_cast<char*>(nullptr));
            // Reached only when execl failed. _exit leaves the parent's buffered output and exit
            // handlers alone, and the parent notices the exit through waitpid.
            _exit(127);
        }
        // 400 rounds with a 5 ms pause give the server about two seconds.
        for (int i = 0; i < 400; ++i) {
            if (AnswersPing(port)) {
                port_ = port;
                break;
            }
            // This call has reaped the child, so pid_ is cleared to keep later code from
            // signalling a number the system may reuse.
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {  // it stopped (the port was taken)
                pid_ = -1;
                break;
            }
            usleep(5000);
        }
        // Still running but silent: it must be gone before the next attempt overwrites pid_.
        if (port_ == 0 && pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
}

RedisProcess::~RedisProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // The server has the folder as its working directory, so it is waited for before the
        // folder is removed.
        waitpid(pid_, nullptr, 0);
    }
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

}  // namespace testing_support

#pragma once

#include <atomic>
#include <cstddef>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testing_support {

// A tiny HTTP/1.1 server of the tests' own on 127.0.0.1 (a free port), for
// the ways a peer misbehaves that a real server will not show on request:
// never answering, trickling, endless bodies, redirect loops, error pages,
// answers held back until the test lets them go. One request per connection.
class ScriptedHttpServer {
public:
    // One accepted connection, for a script to answer on.
    class Connection {
    public:
        Connection(ScriptedHttpServer& server, int fd, std::string head) : server_(server), fd_(fd), head_(std::move(head)) {}
        const std::string& Head() const { return head_; }  // request line, headers and any body
        // False once the peer has gone or the server is stopping.
        bool Send(std::string_view bytes);
        void Respond(int status, std::string_view body, std::string_view extraHeaders = {});
        // Waits, but returns false at once when the server stops.
        bool Wait(double seconds);

    private:
        ScriptedHttpServer& server_;
        int fd_;
        std::string head_;
    };
    using Script = std::function<void(Connection&)>;

    // Held answers: scripts wait on it until the test opens it.
    class Gate {
    public:
        void Open() { open_ = true; }
        bool IsOpen() const { return open_; }

    private:
        std::atomic<bool> open_{false};
    };

    ScriptedHttpServer();
    ~ScriptedHttpServer();
    ScriptedHttpServer(const ScriptedHttpServer&) = delete;
    ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

    int Port() const { return port_; }
    std::string Url(std::string_view pathAndQuery = "/") const;
    // The script for a path (the query left out); unknown paths get a 404.
    void On(std::string path, Script script);
    // Requests seen so far (head and body), oldest first.
    std::vector<std::string> Requests() const;
    int RequestCount(std::string_view path) const;

    // Ready-made scripts.
    static Script Reply(int status, std::string body, std::string extraHeaders = {});
    static Script NeverAnswer();
    static Script Trickle(std::string body, double secondsPerByte);
    // A body of that many bytes, its length announced up front or not.
    static Script BigBody(std::size_t bytes, bool announceLength);
    static Script RedirectTo(std::string location);
    static Script HeldReply(Gate& gate, int status, std::string body);

private:
    void AcceptLoop();
    void Serve(int fd);
    bool Stopping() const { return stopping_; }

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::string, Script> scripts_;
    std::vector<std::string> requests_;
    std::vector<int> openFds_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

}  // namespace testing_support

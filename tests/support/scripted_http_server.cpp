/*
 * Accepts loopback connections on one thread and gives each its own worker, which reads a request,
 * records it and runs the script registered for its path. Scripts answer through Connection, whose
 * Send and Wait give up once the server is stopping. One mutex guards the scripts, the recorded
 * requests and the open sockets, and also serves the condition variable Wait sleeps on. The
 * destructor relies on scripts returning soon after a failed Send or Wait, because it joins the
 * workers.
 */
#include "tests/support/scripted_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>

namespace testing_support {

namespace {

// Takes what lies between the first space and the next space or question mark: "GET /a?x=1
// HTTP/1.1" gives "/a". Text without a space gives an empty path.
std::string PathOf(const std::string& head) {
    const std::size_t start = head.find(' ');
    if (start == std::string::npos) return {};
    const std::size_t end = head.find_first_of(" ?", start + 1);
    return head.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

std::size_t ContentLength(const std::string& head) {
    // Only the head is searched, so a body that happens to contain the header's name is not
    // mistaken for it.
    std::string lower(head.substr(0, head.find("\r\n\r\n")));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t at = lower.find("\r\ncontent-length:");
    return at == std::string::npos ? 0 : std::strtoul(lower.c_str() + at + 17, nullptr, 10);
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

}  // namespace

bool ScriptedHttpServer::Connection::Send(std::string_view bytes) {
    // send may take only part of the bytes, so the rest is offered again until none is left.
    while (!bytes.empty()) {
        if (server_.Stopping()) return false;
        const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

void ScriptedHttpServer::Connection::Respond(int status, std::string_view body, std::string_view extraHeaders) {
    // The blank line that ends the head follows extraHeaders directly, so each extra header must
    // bring its own line ending.
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\nContent-Length: " +
                       std::to_string(body.size()) + "\r\nConnection: close\r\n" + std::string(extraHeaders) + "\r\n";
    if (Send(head)) Send(body);
}

bool ScriptedHttpServer::Connection::Wait(double seconds) {
    std::unique_lock lock(server_.mutex_);
    // wait_for returns the predicate's value: true when stopping, false when the time ran out.
    // Negated, true means the full wait passed and the script may go on.
    return !server_.wake_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return server_.Stopping(); });
}

ScriptedHttpServer::ScriptedHttpServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listenFd_, 64);
    socklen_t length = sizeof address;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    // Port zero let the kernel choose, so the real number is read back here, before the acceptor
    // starts and before Url can be called.
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

ScriptedHttpServer::~ScriptedHttpServer() {
    // The flag is set before any socket is shut down, so threads woken by that find it set. Taking
    // the mutex between setting the flag and notifying also keeps a Wait from missing the wake-up
    // between its check and its sleep.
    stopping_ = true;
    ::shutdown(listenFd_, SHUT_RDWR);
    {
        std::lock_guard lock(mutex_);
        // Shut down but not closed: this ends a blocked recv or send, while the worker still owns
        // the descriptor and closes it.
        for (int fd : openFds_) ::shutdown(fd, SHUT_RDWR);
    }
    wake_.notify_all();
    // The acceptor is joined first because it is what adds to workers_; after that the list no
    // longer changes and can be walked without the lock.
    acceptor_.join();
    for (std::thread& worker : workers_) worker.join();
    ::close(listenFd_);
}

std::string ScriptedHttpServer::Url(std::string_view pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(pathAndQuery);
}

void ScriptedHttpServer::On(std::string path, Script script) {
    std::lock_guard lock(mutex_);
    scripts_[std::move(path)] = std::move(script);
}

std::vector<std::string> ScriptedHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int ScriptedHttpServer::RequestCount(std::string_view path) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(requests_.begin(), requests_.end(), [&](const std::string& head) { return PathOf(head) == path; }));
}

void ScriptedHttpServer::AcceptLoop() {
    for (;;) {
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0 || stopping_) {
            if (fd >= 0) ::close(fd);
            return;
        }
        std::lock_guard lock(mutex_);
        // Listed before its worker exists, so the erase at the end of Serve finds the entry.
        openFds_.push_back(fd);
        workers_.emplace_back([this, fd] { Serve(fd); });
    }
}

void ScriptedHttpServer::Serve(int fd) {
    std::string head;
    char buffer[4096];
    // A head that never ends is cut off once 64 KiB have been gathered.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        head.append(buffer, static_cast<std::size_t>(got));
    }
    // A body announced with a length is read too, so tests can see what was posted.
    const std::size_t length = ContentLength(head);
    const std::size_t headEnd = head.find("\r\n\r\n");
    // The first loop may already have read part of the body, so the total is compared: with the
    // blank line at 100 and a length of 20, reading goes on until 124 bytes are there. An
    // announced length of 65536 or more is not waited for.
    while (headEnd != std::string::npos && head.size() < headEnd + 4 + length && length < 65536) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        head.append(buffer, static_cast<std::size_t>(got));
    }
    Script script;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(head);
        auto it = scripts_.find(PathOf(head));
        // The script is copied so that it can run without the lock. Wait takes the same mutex, and
        // a slow script would otherwise hold up the other connections.
        if (it != scripts_.end()) script = it->second;
    }
    Connection connection(*this, fd, head);
    if (script)
        script(connection);
    else
        connection.Respond(404, "not here");
    ::shutdown(fd, SHUT_WR);
    // Lets the peer read everything before the socket goes.
    while (!stopping_ && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
    }
    // Removing and closing happen under one lock, so the destructor cannot shut down a descriptor
    // number that has already been closed and given to something else.
    std::lock_guard lock(mutex_);
    std::erase(openFds_, fd);
    ::close(fd);
}

ScriptedHttpServer::Script ScriptedHttpServer::Reply(int status, std::string body, std::string extraHeaders) {
    // The arguments are captured by copy, because the script runs later on a worker thread and may
    // run for many requests.
    return [=](Connection& c) { c.Respond(status, body, extraHeaders); };
}

ScriptedHttpServer::Script ScriptedHttpServer::NeverAnswer() {
    // The hour is only an upper bound; stopping the server ends the wait at once.
    return [](Connection& c) { c.Wait(3600); };
}

ScriptedHttpServer::Script ScriptedHttpServer::Trickle(std::string body, double secondsPerByte) {
    return [=](Connection& c) {
        if (!c.Send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n"))
            return;
        // Each byte is its own send followed by a pause, so 5 bytes at 0.2 seconds take about one
        // second.
        for (char byte : body)
            if (!c.Send(std::string_view(&byte, 1)) || !c.Wait(secondsPerByte)) return;
    };
}

ScriptedHttpServer::Script ScriptedHttpServer::BigBody(std::size_t bytes, bool announceLength) {
    return [=](Connection& c) {
        // Without a length the client can tell the end of the body only by the connection closing.
        const std::string length = announceLength ? "Content-Length: " + std::to_string(bytes) + "\r\n" : "";
        if (!c.Send("HTTP/1.1 200 OK\r\n" + length + "Connection: close\r\n\r\n")) return;
        const std::string chunk(64 * 1024, 'x');
        // The last piece is cut to fit: 100000 bytes go out as 65536 and then 34464.
        for (std::size_t sent = 0; sent < bytes; sent += chunk.size())
            if (!c.Send(std::string_view(chunk).substr(0, std::min(chunk.size(), bytes - sent)))) return;
    };
}

ScriptedHttpServer::Script ScriptedHttpServer::RedirectTo(std::string location) {
    // The location is sent as given, so pointing it at the script's own path makes a redirect
    // loop.
    return [=](Connection& c) { c.Respond(302, "", "Location: " + location + "\r\n"); };
}

ScriptedHttpServer::Script ScriptedHttpServer::HeldReply(Gate& gate, int status, std::string body) {
    // The gate is held by reference and must outlive any request still waiting on it. It has no
    // way to notify, so it is polled every 2 ms, with Wait ending the loop when the server stops.
    return [&gate, status, body](Connection& c) {
        while (!gate.IsOpen())
            if (!c.Wait(0.002)) return;
        c.Respond(status, body);
    };
}

}  // namespace testing_support

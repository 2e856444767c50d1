/*
 * Opens a loopback TCP connection, sends the caller's bytes unaltered and gathers the reply until
 * it is whole, the peer closes or a read times out. RawExchange asks Complete before each read, so
 * a connection the server keeps open does not cost the timeout once the announced body is in.
 * StatusOf then works on the returned text alone.
 */
#include "tests/support/raw_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

namespace testing_support {

namespace {

// A whole response has come: its head, and the body its length announces.
bool Complete(const std::string& reply) {
    const std::size_t headEnd = reply.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    std::string head = reply.substr(0, headEnd);
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t at = head.find("\r\ncontent-length:");
    // The searched text is 17 characters long, so the number is parsed from just behind the colon.
    // Without that header the reply counts as complete at the blank line.
    const std::size_t length = at == std::string::npos ? 0 : std::strtoul(head.c_str() + at + 17, nullptr, 10);
    return reply.size() >= headEnd + 4 + length;
}

}  // namespace

std::string RawExchange(int port, std::string_view bytes) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    timeval timeout{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    std::string reply;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        char buffer[4096];
        ssize_t got = 0;
        while (!Complete(reply) && (got = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
            reply.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return reply;
}

int StatusOf(const std::string& response) {
    // In "HTTP/1.1 200" the digits start at index 9 and end at 11, hence the minimum of 12.
    if (response.rfind("HTTP/1.", 0) != 0 || response.size() < 12) return 0;
    return std::atoi(response.c_str() + 9);
}

}  // namespace testing_support

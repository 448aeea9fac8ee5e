#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace torva {

/// A connection to a server on the loopback address that has sent half a request and says no more.
class StalledConnection {
public:
    /// The address ends in the port: "http://127.0.0.1:4000/".
    explicit StalledConnection(const std::string& baseUrl) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        const std::string port = baseUrl.substr(baseUrl.rfind(':') + 1);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(port)));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const std::string half = "POST /bastion.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\nreqcode";
        connected_ = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                     send(socket_, half.data(), half.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(half.size());
    }
    ~StalledConnection() { close(socket_); }
    StalledConnection(const StalledConnection&) = delete;
    StalledConnection& operator=(const StalledConnection&) = delete;

    /// Sends a little more of the request, as a connection that trickles does; false when the server has let it go.
    bool trickle() { return send(socket_, "x", 1, MSG_NOSIGNAL) == 1; }

    /// Connected, and not let go by the server.
    [[nodiscard]] bool open() const {
        char byte = 0;
        return connected_ && recv(socket_, &byte, 1, MSG_DONTWAIT | MSG_PEEK) < 0 && errno == EAGAIN;
    }

private:
    int socket_;
    bool connected_ = false;
};

} // namespace torva

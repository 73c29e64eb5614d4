#include "support/loopback_client.h"

#include <httplib.h>

namespace pinloop {
namespace {

constexpr time_t kTimeoutSeconds = 120;

}  // namespace

std::string HttpPost(int port, const std::string& path, const std::string& body) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(kTimeoutSeconds);
    client.set_tcp_nodelay(true);
    const httplib::Result result = client.Post(path, body, "application/json");
    // A failed exchange and a reply with an empty body look the same to the caller.
    return result ? result->body : "";
}

RawClient::RawClient(int port, std::string_view bytes) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // The destructor does not run for an object whose constructor throws, so the socket has to
        // be closed here.
        close(socket_);
        throw std::runtime_error("Nothing listens on port " + std::to_string(port));
    }
    const timeval timeout{.tv_sec = kTimeoutSeconds};
    // Limits each single recv, not the whole of ReadToEnd.
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    // Without MSG_NOSIGNAL, a server that has already hung up could end the test process with
    // SIGPIPE.
    send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

RawClient::~RawClient() { close(socket_); }

std::string RawClient::ReadToEnd() const {
    std::string received;
    std::array<char, 4096> buffer{};
    // Zero means that the server closed the connection, and a negative count an error or the
    // timeout. Either ends the loop, and what came before is still returned.
    for (ssize_t count = 0; (count = recv(socket_, buffer.data(), buffer.size(), 0)) > 0;) {
        received.append(buffer.data(), static_cast<size_t>(count));
    }
    return received;
}

}  // namespace pinloop

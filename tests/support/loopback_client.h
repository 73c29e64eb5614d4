// Clients of a server on the loopback interface: a well-behaved one, and a bare socket for the others.
#pragma once

#include <string>
#include <string_view>

namespace pinloop {

// The reply's body; empty when the exchange fails. It blocks, so a game's server needs another thread.
std::string HttpPost(int port, const std::string& path, const std::string& body);

class RawClient final {
public:
    // Connects and sends the bytes, as far as the server takes them. Throws when nothing listens.
    RawClient(int port, std::string_view bytes);
    RawClient(const RawClient&) = delete;
    ~RawClient();

    // All that arrives until the server hangs up.
    std::string ReadToEnd() const;

private:
    int socket_;
};

}  // namespace pinloop

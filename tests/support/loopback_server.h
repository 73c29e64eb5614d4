// A real HTTP server on a free loopback port, for tests of the game's web requests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pinloop {

class LoopbackServer final {
public:
    struct Reply {
        std::string body;
        int status = 200;
        // Keeps the client waiting until the server goes.
        bool stall = false;
    };
    // Runs on the server's thread, with the path and query as they were sent.
    using Handler = std::function<Reply(const std::string& target)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    // "http://127.0.0.1:<port>".
    std::string url() const;
    // The targets asked for so far.
    std::vector<std::string> requests() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace pinloop

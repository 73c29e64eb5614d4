// Serves HTTP on the loopback interface, on a thread of its own and strictly one connection at a time.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace pinloop {

class HttpListener final {
public:
    static constexpr const char* kAddress = "127.0.0.1";
    static constexpr std::chrono::seconds kPatience{5};

    // Gives the reply's text, on the listener's thread, which may log. The body is UTF-8. A request that
    // cannot be read, or that a web page sent, comes with an empty URL.
    using Handler = std::function<std::string(const std::string& rawUrl, const std::string& body)>;

    // Port 0 picks a free one. A client that keeps the listener waiting for `patience` in all is dropped.
    // Throws `std::runtime_error` when the port cannot be had.
    HttpListener(int port, Handler handler, std::chrono::milliseconds patience = kPatience);
    // Waits for the handler to return, but never for a client.
    ~HttpListener();

    int port() const;
    // The accept loop has ended on an error.
    bool failed() const;

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace pinloop

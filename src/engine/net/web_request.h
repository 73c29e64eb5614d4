// An HTTP request that completes across frames.
//
//     const WebRequest request = WebRequest::Get(url);
//     co_await request;
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pinloop {

struct WebOptions {
    float timeoutSeconds = 10;
    size_t maxBytes = 4 << 20;
    // Makes it a POST.
    std::optional<std::string> body;
    // "Name: value".
    std::vector<std::string> headers;
};

// HTTPS is verified, and plain HTTP is accepted for the loopback interface only. An address without a host
// fails at once. Dropping the last handle abandons the request.
class WebRequest final {
public:
    struct Transfer;

    static WebRequest Get(const std::string& url) { return Send(url, {}); }
    static WebRequest Send(const std::string& url, const WebOptions& options);

    bool isDone() const;
    // Empty unless it failed. A status of 400 or more is a failure.
    const std::string& error() const;
    int status() const;
    const std::string& text() const;

    // The engine's own: moves the transfers on.
    static void Advance();
    // True while a transfer has yet to end, which only `Advance` finds out.
    static bool AnyUnderWay();

private:
    explicit WebRequest(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

    std::shared_ptr<Transfer> transfer_;
};

}  // namespace pinloop

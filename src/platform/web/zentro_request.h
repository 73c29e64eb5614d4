// GET requests to the maker's servers whose answers go to a callback.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/net/web_request.h"
#include "engine/runtime/routine.h"

namespace pinloop {

class ZentroRequest final {
public:
    // Runs once, on the main thread. The empty text stands for any failure.
    using Callback = std::function<void(const std::string& body)>;

    // Decrypts the body. Without a callback both still send the request, but give nothing.
    static std::optional<WebRequest> GET(const std::string& url, Callback callback);
    static std::optional<WebRequest> GET_Plain(const std::string& url, Callback callback);

    static Routine WaitForRequest(WebRequest request, Callback callback);
    static Routine WaitForRequestLite(WebRequest request, Callback callback);

    // Keeps the request going although nobody reads its answer.
    static void SendAndForget(const std::string& url);
};

}  // namespace pinloop

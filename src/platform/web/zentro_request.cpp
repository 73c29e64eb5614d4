/*
 * Starts GET requests and hands each answer to a callback, decrypted or as it came. Both `GET`
 * methods go through `Send`, which runs the matching wait routine on the `TaskRunner`; the routine
 * waits for the request and then calls back once. A request error or a body that cannot be
 * decrypted reaches the callback as the empty text.
 */
#include "platform/web/zentro_request.h"

#include "foundation/diagnostics/debugger.h"
#include "foundation/tasks/task_runner.h"
#include "platform/web/encryptor.h"

namespace pinloop {
namespace {

// A server may answer with megabytes of anything.
constexpr size_t kMaxLoggedBytes = 1024;

using Waiter = Routine (*)(WebRequest, ZentroRequest::Callback);

// The parameter lives in the routine's frame, so the request is held until its answer is in.
Routine CoKeepGoing(WebRequest request) { co_await request; }

std::optional<WebRequest> Send(const std::string& url, Waiter wait, ZentroRequest::Callback callback) {
    // The wait routines call their callback without a check, and calling an empty `std::function`
    // throws, so a request without one takes another path.
    if (!callback) {
        ZentroRequest::SendAndForget(url);
        return std::nullopt;
    }
    WebRequest request = WebRequest::Get(url);
    TaskRunner::Instance().Run(wait(request, std::move(callback)));
    return request;
}

std::string DecryptedBody(const WebRequest& request) {
    // Checked before decrypting, so that a failed request is logged with its own error and not as
    // a decryption failure.
    if (!request.error().empty()) {
        Debugger::LogWarning("ZentroRequest www.error : " + request.error());
        return {};
    }
    const auto text = Encryptor::Decrypt(request.text());
    if (!text) {
        Debugger::LogError("ZentroRequest.decrypt Fail.. text : " +
                           request.text().substr(0, kMaxLoggedBytes));
        return {};
    }
    Debugger::Log("ZentroRequest.decrypted : " + text->substr(0, kMaxLoggedBytes));
    return *text;
}

}  // namespace

std::optional<WebRequest> ZentroRequest::GET(const std::string& url, Callback callback) {
    Debugger::Log("ZentroRequest.Get " + url);
    return Send(url, &WaitForRequest, std::move(callback));
}

std::optional<WebRequest> ZentroRequest::GET_Plain(const std::string& url, Callback callback) {
    Debugger::Log("ZentroRequest.GET_Plain " + url);
    return Send(url, &WaitForRequestLite, std::move(callback));
}

Routine ZentroRequest::WaitForRequest(WebRequest request, Callback callback) {
    co_await request;
    callback(DecryptedBody(request));
}

Routine ZentroRequest::WaitForRequestLite(WebRequest request, Callback callback) {
    co_await request;
    const bool failed = !request.error().empty();
    if (failed) Debugger::LogWarning("ZentroRequest Lite www.error : " + request.error());
    // After an error the body is dropped, even if the server sent one.
    callback(failed ? std::string() : request.text());
}

void ZentroRequest::SendAndForget(const std::string& url) {
    TaskRunner::Instance().Run(CoKeepGoing(WebRequest::Get(url)));
}

}  // namespace pinloop

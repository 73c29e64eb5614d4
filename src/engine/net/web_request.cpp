#include "engine/net/web_request.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/runtime/state.h"

namespace pinloop {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 400;

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// Shared with the transfers, whose handles may outlive the engine.
struct Client {
    std::shared_ptr<CURLM> multi;
    // As of the last `Advance`, and every start since.
    int underWay = 0;
};

std::string PartOf(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    curl_url_get(url, which, &text, 0);
    const Owned<char, curl_free> owned(text);
    return text ? text : "";
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    return host == "localhost" || host == "[::1]" ||
           (inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET);
}

}  // namespace

struct WebRequest::Transfer {
    ~Transfer() { Detach(); }

    void Start(const std::string& url, const WebOptions& options);
    void Configure(const WebOptions& options, bool loopback);
    void Finish(CURLcode result);
    void Detach();
    static size_t Receive(char* bytes, size_t, size_t count, Transfer* transfer);

    std::shared_ptr<CURLM> multi;
    Owned<CURLU, curl_url_cleanup> address;
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> easy;
    size_t maxBytes = 0;
    std::string text;
    std::string error;
    long status = 0;
};

void WebRequest::Transfer::Start(const std::string& url, const WebOptions& options) {
    address.reset(curl_url());
    // The library would take the first name of the path in "https:///path" for the host.
    if (url.find(":///") == url.find(':') ||
        curl_url_set(address.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        error = "The address has no host or is malformed.";
        return;
    }
    const std::string scheme = PartOf(address.get(), CURLUPART_SCHEME);
    const bool loopback = IsLoopback(PartOf(address.get(), CURLUPART_HOST));
    if (scheme != "https" && !(scheme == "http" && loopback)) {
        error = "Only HTTPS is allowed beyond this device.";
        return;
    }
    auto& shared = State<Client>().multi;
    if (!shared) shared = {curl_multi_init(), curl_multi_cleanup};
    multi = shared;
    easy.reset(curl_easy_init());
    Configure(options, loopback);
    curl_multi_add_handle(multi.get(), easy.get());
    ++State<Client>().underWay;
}

void WebRequest::Transfer::Configure(const WebOptions& options, bool loopback) {
    CURL* handle = easy.get();
    maxBytes = options.maxBytes;
    curl_easy_setopt(handle, CURLOPT_CURLU, address.get());
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS,
                     std::max(1L, static_cast<long>(options.timeoutSeconds * 1000)));
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    if (loopback) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    for (const std::string& header : options.headers)
        headers.reset(curl_slist_append(headers.release(), header.c_str()));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    if (options.body) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(options.body->size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, options.body->data());
    }
}

size_t WebRequest::Transfer::Receive(char* bytes, size_t, size_t count, Transfer* transfer) {
    if (transfer->text.size() + count > transfer->maxBytes) return 0;
    transfer->text.append(bytes, count);
    return count;
}

void WebRequest::Transfer::Finish(CURLcode result) {
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result != CURLE_OK) {
        error = result == CURLE_WRITE_ERROR ? "The answer is too large." : curl_easy_strerror(result);
        text.clear();
    } else if (status >= kFirstErrorStatus) {
        error = fmt::format("HTTP status {}", status);
    }
    Detach();
}

void WebRequest::Transfer::Detach() {
    if (easy) curl_multi_remove_handle(multi.get(), easy.get());
    easy.reset();
}

WebRequest WebRequest::Send(const std::string& url, const WebOptions& options) {
    auto transfer = std::make_shared<Transfer>();
    transfer->Start(url, options);
    return WebRequest(std::move(transfer));
}

bool WebRequest::isDone() const { return !transfer_->easy; }
const std::string& WebRequest::error() const { return transfer_->error; }
int WebRequest::status() const { return static_cast<int>(transfer_->status); }
const std::string& WebRequest::text() const { return transfer_->text; }

void WebRequest::Advance() {
    CURLM* multi = State<Client>().multi.get();
    if (!multi) return;
    int count = 0;
    curl_multi_perform(multi, &count);
    State<Client>().underWay = count;
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->Finish(message->data.result);
    }
}

bool WebRequest::AnyUnderWay() { return State<Client>().underWay > 0; }

}  // namespace pinloop

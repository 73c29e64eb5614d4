#include "automation/server/http_listener.h"

#include <httplib.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <fmt/format.h>

#include "automation/server/charset.h"
#include "automation/server/connection.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/log.h"

namespace pinloop {
namespace {

constexpr size_t kSliceBytes = 1000;
constexpr int kHttpOk = 200;
constexpr int kLastPort = 65535;
constexpr const char* kOnlyRoute = "/";

class ConnectionStream final : public httplib::Stream {
public:
    explicit ConnectionStream(Connection& connection) : connection_(connection) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, size_t size) override { return connection_.Read({bytes, size}); }
    ssize_t write(const char* bytes, size_t size) override { return connection_.Write({bytes, size}); }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return connection_.socket(); }

private:
    Connection& connection_;
};

// Past the mark of a web page, the protocol heeds neither the method nor the headers. The library does, so it
// is shown a plain POST.
void MakePlainPost(httplib::Request& request) {
    httplib::Headers kept;
    for (const char* name : {"Content-Length", "Transfer-Encoding", "Expect"}) {
        if (request.has_header(name)) kept.emplace(name, request.get_header_value(name));
    }
    // Or the body would be read until the client hangs up.
    if (!kept.contains("Content-Length")) kept.emplace("Content-Length", "0");
    request.headers = std::move(kept);
    request.method = "POST";
    request.path = kOnlyRoute;
    request.ranges.clear();
}

// A browser names the page that sent a request, and a driver never does. Any page that the player opens may
// send requests to the loopback interface, and none may steer the game.
bool IsFromWebPage(const httplib::Request& request) {
    if (!request.has_header("Origin")) return false;
    Log::Warning("Server: refused a request from a web page: " + request.get_header_value("Origin"));
    return true;
}

void SendInSlices(httplib::Response& response, std::string text) {
    response.status = kHttpOk;
    response.set_chunked_content_provider("", [text = std::move(text)](size_t sent, httplib::DataSink& sink) {
        if (sent < text.size()) return sink.write(&text[sent], std::min(kSliceBytes, text.size() - sent));
        sink.done();
        return true;
    });
}

// The library's default would let two games share a port, each getting some of the requests.
void ReuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

// The library reads and writes HTTP. The accept loop is ours, because the library's own cannot be stopped
// while a client stalls.
class HttpListener::Worker final : private httplib::Server {
public:
    Worker(int wantedPort, HttpListener::Handler handler, std::chrono::milliseconds patience)
        : port(Bind(wantedPort)), listening_(svr_sock_), handler_(std::move(handler)), patience_(patience) {
        Post(kOnlyRoute, [this](const httplib::Request& request, httplib::Response& response) {
            // As a request that cannot be read.
            const std::string url = fromWebPage_ ? "" : request.target;
            SendInSlices(response, handler_(url, BodyAsUtf8(request.body, contentType_)));
        });
        set_error_handler(
            httplib::Server::Handler([this](const httplib::Request&, httplib::Response& response) {
                SendInSlices(response, handler_("", ""));
            }));
        set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
            response.headers.erase("Content-Type");
        });
        thread_ = std::thread(&Worker::Run, this, std::ref(Engine::Current()));
    }

    ~Worker() override {
        eventfd_write(stopSignal_.get(), 1);
        thread_.join();
    }

    const int port;
    std::atomic<bool> failed = false;

private:
    int Bind(int wanted) {
        set_socket_options(ReuseAddressOnly).set_tcp_nodelay(true);
        int bound = -1;
        if (wanted == 0) bound = bind_to_any_port(kAddress);
        if (wanted > 0 && wanted <= kLastPort && bind_to_port(kAddress, wanted)) bound = wanted;
        if (bound < 0)
            throw std::runtime_error(fmt::format("Server: Cannot listen on {}:{}", kAddress, wanted));
        // Clients wait for their turn in the backlog, which the library keeps very short.
        ::listen(svr_sock_, SOMAXCONN);
        fcntl(svr_sock_, F_SETFL, O_NONBLOCK);
        return bound;
    }

    void Run(Engine& engine) {
        engine.MakeCurrent();
        try {
            while (WaitForClient()) ServeClient();
        } catch (const std::exception& error) {
            Log::Write(LogType::Exception, error.what());
            failed = true;
        }
    }

    // False when it is time to stop.
    bool WaitForClient() const {
        std::array<pollfd, 2> watched{{{stopSignal_.get(), POLLIN, 0}, {listening_.get(), POLLIN, 0}}};
        while (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "Server: poll");
        }
        return watched[0].revents == 0;
    }

    void ServeClient() {
        const int socket = accept4(listening_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0 && (errno == EAGAIN || errno == ECONNABORTED || errno == EINTR)) return;
        if (socket < 0) throw std::system_error(errno, std::generic_category(), "Server: accept");

        Connection connection(socket, stopSignal_, patience_);
        ConnectionStream stream(connection);
        bool closedByClient = false;
        process_request(stream, /*close_connection=*/true, closedByClient, [this](httplib::Request& request) {
            contentType_ = request.get_header_value("Content-Type");
            fromWebPage_ = IsFromWebPage(request);
            MakePlainPost(request);
        });
    }

    Descriptor listening_;
    Descriptor stopSignal_{eventfd(0, EFD_CLOEXEC)};
    HttpListener::Handler handler_;
    std::chrono::milliseconds patience_;
    // Of the request that is being served.
    std::string contentType_;
    bool fromWebPage_ = false;
    std::thread thread_;
};

HttpListener::HttpListener(int port, Handler handler, std::chrono::milliseconds patience)
    : worker_(std::make_unique<Worker>(port, std::move(handler), patience)) {}

HttpListener::~HttpListener() = default;

int HttpListener::port() const { return worker_->port; }

bool HttpListener::failed() const { return worker_->failed; }

}  // namespace pinloop

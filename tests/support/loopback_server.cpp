/*
 * Serves every GET and POST from the test's handler, on a port that the system picks. The
 * constructor returns only once the server is running, so a test can use the address at once.
 * Requests are answered on the server's threads, which share the list of targets with the test
 * through a mutex, and stalled ones wait there until the destructor lets them go.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <future>

namespace pinloop {

struct LoopbackServer::Parts {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::promise<void> closing;
    // Made from `closing`, so it must be declared after it. Being shared, it lets several stalled
    // requests wait for the one signal.
    std::shared_future<void> closed = closing.get_future();
    std::mutex mutex;
    std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer(Handler handler) : parts_(std::make_unique<Parts>()) {
    Parts& parts = *parts_;
    const auto answer = [&parts, handler = std::move(handler)](const httplib::Request& request,
                                                               httplib::Response& response) {
        {
            // Held only for the note, so a slow handler or a stalled reply does not block
            // `requests()`.
            const std::scoped_lock lock(parts.mutex);
            parts.requests.push_back(request.target);
        }
        const Reply reply = handler(request.target);
        if (reply.stall) parts.closed.wait();
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
    };
    // One request per connection, so a client that keeps its connection open does not hold a
    // server thread.
    parts.server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is known without waiting for it.
    parts.port = parts.server.bind_to_any_port("127.0.0.1");
    parts.thread = std::thread([&parts] { parts.server.listen_after_bind(); });
    // Stopping a server that has not begun to listen has no effect.
    while (!parts.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Stalled handlers must be released first: the listening thread waits for them before it ends,
    // and the join below would never return.
    parts_->closing.set_value();
    parts_->server.stop();
    parts_->thread.join();
}

std::string LoopbackServer::url() const { return "http://127.0.0.1:" + std::to_string(parts_->port); }

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(parts_->mutex);
    return parts_->requests;
}

}  // namespace pinloop

#include "automation/server/connection.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

namespace pinloop {

ssize_t Connection::Read(std::span<char> bytes) {
    if (unread_.empty() && !Fill()) return -1;
    const size_t count = std::min(bytes.size(), unread_.size());
    std::ranges::copy(unread_.first(count), bytes.begin());
    unread_ = unread_.subspan(count);
    return static_cast<ssize_t>(count);
}

ssize_t Connection::Write(std::span<const char> bytes) {
    return WaitFor(POLLOUT) ? send(socket(), bytes.data(), bytes.size(), MSG_NOSIGNAL) : -1;
}

bool Connection::Fill() {
    if (received_ >= kMaxBytesReceived || !WaitFor(POLLIN)) return false;
    const ssize_t count = recv(socket(), buffer_.data(), buffer_.size(), 0);
    if (count <= 0) return false;
    unread_ = std::span(buffer_).first(static_cast<size_t>(count));
    received_ += unread_.size();
    return true;
}

// A socket that is ready wins over the stop signal and the lost patience, so a last reply still goes out.
bool Connection::WaitFor(short events) {
    using namespace std::chrono;
    std::array<pollfd, 2> watched{{{socket(), events, 0}, {stopSignal_.get(), POLLIN, 0}}};
    int ready = 0;
    do {
        const auto start = steady_clock::now();
        ready = poll(watched.data(), watched.size(), static_cast<int>(ceil<milliseconds>(patience_).count()));
        patience_ -= std::min(patience_, steady_clock::now() - start);
    } while (ready < 0 && errno == EINTR);
    return watched[0].revents != 0;
}

}  // namespace pinloop

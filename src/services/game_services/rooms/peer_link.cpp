#include "services/game_services/rooms/peer_link.h"

#include <sys/socket.h>

#include <cerrno>

#include "engine/runtime/log.h"

namespace pinloop {
namespace {
bool MayWorkLater() { return errno == EAGAIN || errno == EINTR; }
}  // namespace

void PeerLink::Send(std::string frame) {
    backlogBytes_ += frame.size();
    backlog_.push_back(std::move(frame));
    Flush();
    if (backlogBytes_ > kMaxBacklogBytes) socket_ = {};
}

// Any other failure means that the peer is gone, which `Receive` finds out after the peer's last frames.
void PeerLink::Flush() {
    for (; !backlog_.empty(); backlog_.pop_front()) {
        const std::string& frame = backlog_.front();
        if (send(socket_.get(), frame.data(), frame.size(), MSG_NOSIGNAL) < 0 && MayWorkLater()) return;
        backlogBytes_ -= frame.size();
    }
}

std::optional<std::string> PeerLink::Receive() {
    const ssize_t length = recv(socket_.get(), buffer_.data(), buffer_.size(), MSG_TRUNC);
    if (length <= 0) {
        // A reset is reported once, ahead of the frames that the peer sent before it closed.
        if (length == 0 || !(MayWorkLater() || errno == ECONNRESET)) socket_ = {};
        return std::nullopt;
    }
    if (static_cast<size_t>(length) > buffer_.size()) {
        Log::Warning("A room message of " + std::to_string(length) + " bytes is too large and is dropped.");
        return std::nullopt;
    }
    return buffer_.substr(0, static_cast<size_t>(length));
}

}  // namespace pinloop

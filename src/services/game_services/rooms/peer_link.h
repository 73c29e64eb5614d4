// A connection to another game on this computer, which carries whole frames in order and never blocks.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/data/descriptor.h"

namespace pinloop {

class PeerLink final {
public:
    // A peer that lets this much pile up has stopped reading, and counts as gone.
    static constexpr size_t kMaxBacklogBytes = 4 << 20;

    PeerLink(Descriptor socket, size_t maxFrameBytes)
        : socket_(std::move(socket)), buffer_(maxFrameBytes, '\0') {}

    // A frame is never empty. What the socket has no room for waits for a later `Flush`.
    void Send(std::string frame);
    void Flush();
    // Nothing when no frame is waiting. One that is too long is logged and dropped.
    std::optional<std::string> Receive();
    // The peer is gone. What it sent before it went has been received by then.
    bool ended() const { return !socket_; }

private:
    Descriptor socket_;
    std::string buffer_;
    std::deque<std::string> backlog_;
    size_t backlogBytes_ = 0;
};

}  // namespace pinloop

// A client's socket, on which nothing can wait or read without end.
#pragma once

#include <sys/types.h>

#include <array>
#include <chrono>
#include <span>

#include "engine/data/descriptor.h"

namespace pinloop {

class Connection final {
public:
    using Duration = std::chrono::steady_clock::duration;

    // Takes over the non-blocking socket. Its waits may last `patience` all together, and end as soon as
    // `stopSignal` becomes readable.
    Connection(int socket, const Descriptor& stopSignal, Duration patience)
        : socket_(socket), stopSignal_(stopSignal), patience_(patience) {}

    int socket() const { return socket_.get(); }
    // Both give the number of bytes, or -1 when the connection is of no more use.
    ssize_t Read(std::span<char> bytes);
    ssize_t Write(std::span<const char> bytes);

private:
    static constexpr size_t kMaxBytesReceived = 4 << 20;
    static constexpr size_t kBufferSize = 4096;

    bool Fill();
    bool WaitFor(short events);

    Descriptor socket_;
    const Descriptor& stopSignal_;
    Duration patience_;
    size_t received_ = 0;
    std::array<char, kBufferSize> buffer_{};
    std::span<const char> unread_;
};

}  // namespace pinloop

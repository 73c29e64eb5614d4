// Owns a file descriptor.
#pragma once

#include <unistd.h>

#include <utility>

namespace pinloop {

class Descriptor final {
public:
    Descriptor() = default;
    // A negative number, as a failed call gives it, makes an empty one.
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() {
        if (*this) close(number_);
    }

    explicit operator bool() const { return number_ >= 0; }
    int get() const { return number_; }

private:
    int number_ = -1;
};

}  // namespace pinloop

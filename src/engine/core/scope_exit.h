// Runs an action on every way out of a scope, which includes a routine being stopped in the middle.
#pragma once

#include <utility>

namespace pinloop {

template <class Callback>
class ScopeExit final {
public:
    explicit ScopeExit(Callback callback) : callback_(std::move(callback)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { callback_(); }

private:
    Callback callback_;
};

}  // namespace pinloop

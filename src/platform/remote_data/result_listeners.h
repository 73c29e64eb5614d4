// A list of handlers that hear of a success or a failure. Unlike `Event`, it is safe on any thread.
#pragma once

#include <mutex>
#include <vector>

#include "engine/core/ref.h"

namespace pinloop {

class ResultListeners final {
public:
    using Handler = std::function<void(bool success)>;

    void Add(Owner owner, Handler handler) {
        const std::scoped_lock lock(mutex_);
        std::erase_if(entries_, [](const Entry& entry) { return !entry.owner.alive(); });
        entries_.push_back({std::move(owner), std::move(handler)});
    }

    // Removes every handler of that owner. One may still be called by a `Raise` that is under way.
    void Remove(const Owner& owner) {
        const std::scoped_lock lock(mutex_);
        std::erase_if(entries_, [&](const Entry& entry) { return entry.owner == owner; });
    }

    void Raise(bool success) const {
        std::unique_lock lock(mutex_);
        const std::vector<Entry> entries = entries_;
        lock.unlock();
        for (const Entry& entry : entries) {
            if (entry.owner.alive()) entry.handler(success);
        }
    }

private:
    struct Entry {
        Owner owner;
        Handler handler;
    };

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace pinloop

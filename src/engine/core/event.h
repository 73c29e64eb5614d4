// A multicast event whose subscriptions die with their owners.
#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace pinloop {

// Handlers run in the order they were added. One may add or remove handlers, or destroy the event; those
// added meanwhile wait for the next `Raise`. A copy of an event starts without subscribers.
template <class... Args>
class Event final {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    void Add(Owner owner, Handler handler) {
        if (!list_) list_ = std::make_shared<List>();
        list_->Sweep();
        list_->entries.push_back(std::make_unique<Entry>(Entry{std::move(owner), std::move(handler)}));
    }

    template <class T, class Base>
    void Add(T* owner, void (Base::*method)(Args...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    // Removes every handler of that owner.
    void Remove(const Owner& owner) {
        if (!list_) return;
        for (auto& entry : list_->entries) entry->removed |= entry->owner == owner;
    }

    bool empty() const {
        if (!list_) return true;
        for (auto& entry : list_->entries) {
            if (entry->live()) return false;
        }
        return true;
    }

    void Raise(Args... args) const {
        if (!list_) return;
        const Raising raising(list_);
        const auto& entries = raising.list->entries;
        for (size_t i = 0, count = entries.size(); i < count; ++i) {
            if (entries[i]->live()) entries[i]->handler(args...);
        }
    }

private:
    struct Entry {
        Owner owner;
        Handler handler;
        bool removed = false;

        bool live() const { return !removed && owner.alive(); }
    };

    struct List {
        std::vector<std::unique_ptr<Entry>> entries;
        int raising = 0;

        void Sweep() {
            if (raising == 0) std::erase_if(entries, [](const auto& entry) { return !entry->live(); });
        }
    };

    struct Raising {
        explicit Raising(std::shared_ptr<List> raised) : list(std::move(raised)) { ++list->raising; }
        Raising(const Raising&) = delete;
        ~Raising() { --list->raising; }

        std::shared_ptr<List> list;
    };

    std::shared_ptr<List> list_;
};

}  // namespace pinloop

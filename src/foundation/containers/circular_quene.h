// A list that drops its oldest entry when a new one would overflow it.
#pragma once

#include <deque>
#include <stdexcept>

namespace pinloop {

template <class T>
class CircularQuene final : public std::deque<T> {
public:
    explicit CircularQuene(size_t count) : maxCount_(count) {}

    void Add(T item) {
        this->push_back(std::move(item));
        if (this->size() > maxCount_) this->pop_front();
    }

    // The newest entry.
    T Pop() {
        if (this->empty()) throw std::out_of_range("CircularQuene::Pop on an empty list");
        T newest = std::move(this->back());
        this->pop_back();
        return newest;
    }

private:
    size_t maxCount_;
};

}  // namespace pinloop

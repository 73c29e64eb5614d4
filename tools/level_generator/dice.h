// Seeded chance that gives the same sequence with every compiler and standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace pinloop {

// Works from the raw numbers of the engine, which the standard fixes, and not from the library's
// distributions or shuffle, which may differ.
class Dice final {
public:
    explicit Dice(int seed) : engine_(static_cast<std::uint32_t>(seed)) {}

    // Both ends can come up.
    int Between(int low, int high) {
        return low + static_cast<int>(Index(static_cast<size_t>(high - low + 1)));
    }
    bool OneIn(int cases) { return Between(1, cases) == 1; }

    template <typename Items>
    auto Pick(const Items& items) {
        return items[Index(std::size(items))];
    }

    template <typename Items>
    void Shuffle(Items& items) {
        for (size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[Index(left)]);
    }

private:
    // The count must not be zero, so Pick needs at least one item.
    size_t Index(size_t count) { return engine_() % count; }

    std::mt19937 engine_;
};

}  // namespace pinloop

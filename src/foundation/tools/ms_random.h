// A small linear congruential generator, which gives the same values for the same seed on every device.
#pragma once

#include <cstdint>

namespace pinloop {

class MSRandom final {
public:
    // Seeds with the seconds since 1970.
    MSRandom();
    explicit MSRandom(int64_t seed) : seed_(seed) {}

    // The whole state: a generator made with it carries on from here.
    int64_t seed() const { return seed_; }

    // Both give 0 to 32767.
    int Next();
    int64_t RandomTable() { return Next(); }
    // In [0, max) and [min, max); an empty range gives its lower bound. Each takes one step.
    int Next(int max);
    int Next(int min, int max);

private:
    int NextBelow(int64_t count);

    int64_t seed_;
};

}  // namespace pinloop

// The engine's random source. A headless game is seeded, so its runs repeat.
#pragma once

#include <cstdint>
#include <string>

namespace pinloop {

class Random final {
public:
    static void Seed(uint64_t seed);
    // In [min, max); `min` when the range is empty.
    static int Range(int min, int max);
    static float Range(float min, float max);
    // A new lower-case GUID, 8-4-4-4-12. It never repeats, whatever the seed.
    static std::string Guid();
};

}  // namespace pinloop

/*
 * Draws numbers from one generator held in the engine's state, and GUIDs straight from the
 * system's entropy, so seeding does not affect them.
 */
#include "engine/runtime/random.h"

#include <fmt/format.h>

#include <random>

#include "engine/backend/backend.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/state.h"

namespace pinloop {
namespace {

struct Source {
    std::mt19937_64 bits{Engine::Current().backend().isStepped() ? 1 : std::random_device()()};
};

}  // namespace

void Random::Seed(uint64_t seed) { State<Source>().bits.seed(seed); }

int Random::Range(int min, int max) {
    // The distribution includes both ends, hence `max - 1`: (0, 3) gives 0, 1 or 2. It also
    // requires ordered bounds, which the test ensures.
    return max > min ? std::uniform_int_distribution(min, max - 1)(State<Source>().bits) : min;
}

float Random::Range(float min, float max) {
    return max > min ? std::uniform_real_distribution(min, max)(State<Source>().bits) : min;
}

std::string Random::Guid() {
    std::random_device entropy;
    const uint32_t a = entropy(), b = entropy(), c = entropy(), d = entropy();
    // The layout of a version 4 GUID: the third group starts with 4, and `0x8000` over 14 random
    // bits makes the fourth start with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xFFF,
                       0x8000 | (c >> 16 & 0x3FFF), c & 0xFFFF, d);
}

}  // namespace pinloop

/*
 * Steps a linear congruential generator whose whole state is one 64-bit number and maps each step
 * onto a range by remainder.
 */
#include "foundation/tools/ms_random.h"

#include "engine/runtime/time.h"
#include "foundation/diagnostics/debugger.h"

namespace pinloop {
namespace {

constexpr uint64_t kMultiplier = 214013;
constexpr uint64_t kIncrement = 2531011;

}  // namespace

MSRandom::MSRandom() : seed_(Time::UtcNow().sinceEpoch() / std::chrono::seconds(1)) {}

int MSRandom::Next() {
    // Unsigned, because signed overflow is undefined. From seed 0 the state becomes 2531011, which
    // gives 38.
    seed_ = static_cast<int64_t>(static_cast<uint64_t>(seed_) * kMultiplier + kIncrement);
    return static_cast<int>(seed_ >> 16 & 0x7FFF);
}

int MSRandom::Next(int max) { return NextBelow(max); }

int MSRandom::Next(int min, int max) {
    Debugger::Assert(max >= min, "Zentro.MSRandom - Min can not be larget than the Max.");
    // Widened first, since `max - min` can overflow an int.
    return min + NextBelow(int64_t{max} - min);
}

int MSRandom::NextBelow(int64_t count) {
    const int value = Next();
    return count > 0 ? static_cast<int>(value % count) : 0;
}

}  // namespace pinloop

// The part of `ZTTool` that draws random numbers, from the engine or from a seed of its own.
#include <numeric>

#include "engine/core/text.h"
#include "engine/runtime/random.h"
#include "engine/runtime/state.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/diagnostics/diagnostics_host.h"
#include "foundation/tools/ms_random.h"
#include "foundation/tools/zt_tool.h"

namespace pinloop {
namespace {

// Switching `inUse` off keeps the seed, so switching it on again carries on from the same state.
struct Generator {
    int32_t seed = 0;
    bool inUse = false;
};

}  // namespace

bool ZTTool::UseSeed() { return State<Generator>().inUse; }
void ZTTool::SetUseSeed(bool useSeed) { State<Generator>().inUse = useSeed; }
int32_t ZTTool::Seed() { return State<Generator>().seed; }
void ZTTool::SetSeed(int32_t seed) { State<Generator>() = {seed, true}; }

int ZTTool::Rand(int min, int max) {
    if (!UseSeed()) return Random::Range(min, max);
    Debugger::Assert(max >= min, "ZTTool.Rand - Min can not be larger than the Max.");
    if (max <= min) return min;
    // The span is taken in 64 bits, because `max - min` can exceed an int. The remainder is
    // smaller than the span, so the sum stays below `max`.
    return min + static_cast<int>(MS_Rand(State<Generator>().seed) % (int64_t{max} - min));
}

int ZTTool::MS_Rand(int32_t& seed) {
    // The upper half of the generator's state never reaches its values, so the lower half is all to keep.
    MSRandom generator(seed);
    const int value = generator.Next();
    // Written back so that the next call carries on: a seed of 0 gives 38 and becomes 2531011.
    seed = static_cast<int32_t>(generator.seed());
    return value;
}

void ZTTool::ExecuteForEachRandomIndex(int beginIndex, int endIndex, const std::function<bool(int)>& action) {
    Debugger::Assert(beginIndex >= 0 && endIndex >= beginIndex,
                     "ExecuteOfEachRandomIndex - Index bigger than zero. Begin index bigger than end index.");
    std::vector<int> indices(static_cast<size_t>(std::max<int64_t>(int64_t{endIndex} - beginIndex + 1, 0)));
    // The 64-bit start lets the count step past the largest int after the last index.
    std::iota(indices.begin(), indices.end(), int64_t{beginIndex});
    while (!indices.empty()) {
        const auto picked = indices.begin() + Random::Range(0, static_cast<int>(indices.size()));
        if (!action(*picked)) return;
        // Each round shortens the list, so no index comes twice and the loop ends.
        indices.erase(picked);
    }
}

int ZTTool::GetUniqueIndex(int max) {
    int sum = 0;
    for (const char32_t c : DecodeUtf8(DiagnosticsHost::Get().ADID()))
        sum += c < 0x80 ? static_cast<int>(c) : '?';
    // A plain sum, so the order of the characters has no effect. Without a positive `max` the
    // index is 0.
    return max > 0 ? sum % max : 0;
}

}  // namespace pinloop

/*
 * Maps two rolls to a slot through running limits: a first roll of 8 passes 3 and 6 but not 10,
 * giving slot 3; above 70 the second roll decides.
 */
#include "screens/daily_reward/reward_wheel.h"

namespace pinloop {
namespace {

struct Odds {
    float limit;
    size_t slot;
};

constexpr Odds kPrizes[] = {{3, 5}, {6, 0}, {10, 3}, {70, 1}};
constexpr Odds kSingleCoins[] = {{33, 6}, {66, 2}};
constexpr size_t kLastSingleCoin = 4;

}  // namespace

size_t RewardWheel::SlotFor(float roll, float secondRoll) {
    for (const Odds& prize : kPrizes) {
        if (roll <= prize.limit) return prize.slot;
    }
    for (const Odds& single : kSingleCoins) {
        if (secondRoll < single.limit) return single.slot;
    }
    return kLastSingleCoin;
}

}  // namespace pinloop

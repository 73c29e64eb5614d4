/*
 * Draws random levels for time attack, either a whole list or a single address. Both ways start at
 * index 1, so a pack's first level never comes up.
 */
#include "screens/packs/time_attack_draw.h"

#include "engine/runtime/random.h"
#include "puzzle/data/data_container.h"
#include "screens/director/director.h"
#include "screens/packs/packs.h"

namespace pinloop {
namespace {

constexpr int kTimeAttackPack = -2;
// A pack's first level is a lesson, and never part of a run.
constexpr int kFirstLevel = 1;

void AppendLevelsOf(int pack, std::vector<LevelAddress>& candidates) {
    for (int level = kFirstLevel; level < kLevelsPerPack; ++level) {
        if (Root::FindLevel(pack, level)) candidates.push_back({pack, level});
    }
}

int RandomIndex(size_t count) { return Random::Range(0, static_cast<int>(count)); }

}  // namespace

std::vector<LevelAddress> BringTimeAttackLevels() {
    std::vector<LevelAddress> levels;
    // Packs 0 and 1 are included even when the reach is 0.
    const int reach = std::max(Director::GetMostReachIdx(), 1);
    for (int pack = 0; pack <= reach; ++pack) AppendLevelsOf(pack, levels);
    AppendLevelsOf(kTimeAttackPack, levels);

    // Erasing at random, rather than picking at random, leaves the survivors in the order they
    // were gathered.
    while (levels.size() > Selection::timeAttackMaxLevel)
        levels.erase(levels.begin() + RandomIndex(levels.size()));
    return levels;
}

LevelAddress PickByPack(std::span<const int> seeds, int prev) {
    // Starting at `prev` makes the loop draw at least once.
    LevelAddress pick{seeds[RandomIndex(seeds.size())], prev};
    while (pick.level == prev) pick.level = Random::Range(kFirstLevel, kLevelsPerPack);
    return pick;
}

}  // namespace pinloop

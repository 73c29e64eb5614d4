/*
 * Keeps the player's progress as integers in the preferences, under one key for each pack and one
 * for the time attack.
 */
#include "puzzle/flow/progress.h"

#include "engine/data/prefs.h"
#include "puzzle/flow/selection.h"

namespace pinloop {
namespace {

constexpr std::string_view kBestReachKey = "bestReachTimeAttack";

// Pack index 2 gives "mostrun2". Another form would no longer find progress already saved.
std::string MostRunKey(int packIdx) { return "mostrun" + std::to_string(packIdx); }

}  // namespace

int Progress::MostRun(int packIdx) { return Prefs::GetInt(MostRunKey(packIdx)); }

// Overwrites even a higher value, so the caller must compare first.
void Progress::SetMostRun(int packIdx, int level) { Prefs::SetIntAndSave(MostRunKey(packIdx), level); }

// Adds the highest levels: 5 in one pack and 3 in another make 8.
int Progress::GetClearCount() {
    int total = 0;
    for (int pack = 0; pack < Selection::Get().PackCount(); ++pack) total += MostRun(pack);
    return total;
}

int Progress::BestReachTimeAttack() { return Prefs::GetInt(kBestReachKey); }

void Progress::SetBestReachTimeAttack(int level) { Prefs::SetIntAndSave(kBestReachKey, level); }

}  // namespace pinloop

// Brings the game service up to date with the player's progress.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace pinloop {

// The screens layer provides it. The defaults describe a game without packs.
class ProgressSource {
public:
    virtual ~ProgressSource() = default;
    virtual std::vector<std::string> PackNames() { return {}; }
    // The cleared levels of all packs.
    virtual int ClearCount() { return 0; }
};

class AchievementReporter final {
public:
    static constexpr const char* kLeaderboardId = "com.zentro.ap.pinloop.lb";

    // The id of the achievement for clearing that pack.
    static std::string PackAchievementId(std::string_view packName);

    // Reports every finished pack and then the clear count. `funcEnd` runs once, whatever the results, and
    // inside the call when nobody is signed in.
    static void SyncSocial(Action funcEnd);
    static void SyncLeader(Action funcEnd);
};

}  // namespace pinloop

// What the player has chosen to play: shared by the board, the director and the screens, and never stored.
#pragma once

#include <string>
#include <vector>

namespace pinloop {

struct LevelAddress {
    // An index into the packs; -k stands for time-attack pack k - 1.
    int pack = 0;
    // From 0.
    int level = 0;

    bool operator==(const LevelAddress&) const = default;
};

class Selection final {
public:
    // The pack index during a run.
    static constexpr int kTimeAttack = -100;
    // Reserved: the daily challenge is played as a time attack.
    static constexpr int kDailyChallenge = -200;
    static constexpr int timeAttackMaxLevel = 59;

    static Selection& Get();

    // The lines of "packlist". The last entry is empty and stands for "past the last pack".
    const std::vector<std::string>& packNames();
    int PackCount() { return static_cast<int>(packNames().size()) - 1; }
    // "Time Attack" during a run; empty when the index names no pack.
    std::string GetCurrentPackName();
    bool IsTimeAttackMode() const { return selectPackageIdx == kTimeAttack; }
    bool IsDailyChallengeMode() const { return selectPackageIdx == kDailyChallenge; }

    int selectPackageIdx = 0;
    // The levels of the run, and how many of them are cleared.
    std::vector<LevelAddress> timeAttackLevels;
    int timeAttackIdx = 0;
    bool timeAttackRecordNew = false;
    // The run was opened by a video.
    bool timeAttackDemo = false;
    // The first levels of a locked pack are being tried.
    bool onDemo = false;

private:
    std::vector<std::string> packNames_;
};

}  // namespace pinloop

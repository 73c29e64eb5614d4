// How far the player has come, as kept in the preferences.
#pragma once

namespace pinloop {

// The setters save at once.
class Progress final {
public:
    // The highest level cleared in the pack, counted from 1; 0 for none.
    static int MostRun(int packIdx);
    static void SetMostRun(int packIdx, int level);
    // The levels cleared in all packs together.
    static int GetClearCount();

    // The highest level reached in a time attack.
    static int BestReachTimeAttack();
    static void SetBestReachTimeAttack(int level);
};

}  // namespace pinloop

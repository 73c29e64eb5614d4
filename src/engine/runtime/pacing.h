// Lets a game in which nothing happens run fewer frames. Input wakes it at once.
#pragma once

namespace pinloop {

class Pacing final {
public:
    // A still game wakes at least this often, for whatever looks at the clock in its updates.
    static constexpr double kLongestSleep = 1;

    // Input and a changed picture call it. So does whatever needs the full frame rate without showing
    // anything.
    static void KeepAwake();
    // Nothing has changed on the screen for a second.
    static bool IsIdle();
    // How long the game may wait for input or a posted action before its next frame without anything coming
    // late: until the first routine wait, delayed call, tween or posted action is due, and at most
    // `kLongestSleep`. It is 0 while the game is not idle, and while something is due at every frame.
    static double SecondsUntilDue();
};

}  // namespace pinloop

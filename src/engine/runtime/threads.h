// Handing work between the main thread and the engine's one background thread.
#pragma once

#include "engine/core/ref.h"

namespace pinloop {

// Callable from any of the engine's threads. Delays are in real time, also while the game is paused, and what
// has not run when the game quits is dropped. What another thread posts wakes a still game when it comes due.
// A headless game finishes its background work between two frames.
class Threads final {
public:
    // Runs at the start of a later frame.
    static void PostToMain(Action action, float delaySeconds = 0);
    // Jobs run one at a time, in the order in which they come due.
    static void PostToBackground(Action action, float delaySeconds = 0);
    static bool IsMainThread();
    // Runs the next frame at once, where an idle or minimised game would wait for input.
    static void WakeMain();
};

}  // namespace pinloop

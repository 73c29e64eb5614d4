// Runs routines and delayed actions for code that has no scene object of its own.
#pragma once

#include "engine/runtime/routine.h"

namespace pinloop {

// These outlive engine scenes, so an action that captures an object is wrapped in `Guarded`.
class TaskManager final {
public:
    // The first step runs inside the call.
    static RoutineHandle StartRoutine(Routine routine);
    // With 0 frames the action runs inside the call.
    static void DoNextFrame(Action action, int frames = 1);
    // Game time.
    static void DoSecondsAfter(Action action, float seconds);
    // The only operation that another thread may call.
    static void ExecuteOnMainThread(Action action);
};

}  // namespace pinloop

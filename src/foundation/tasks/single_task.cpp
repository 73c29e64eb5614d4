/*
 * Advances a routine by at most one move per call and raises `onComplete` a single time at its
 * end.
 */
#include "foundation/tasks/single_task.h"

namespace pinloop {

bool SingleTask::Step() {
    if (waiting_) {
        // The call that finds the wait over only clears the flag; the routine moves on at the
        // next.
        waiting_ = IsHeld();
        return true;
    }
    if (routine_.Step(Routine::Pace::Stepwise)) {
        waiting_ = routine_.wait().isDone != nullptr;
        return true;
    }
    if (!std::exchange(completed_, true)) onComplete.Raise();
    return false;
}

Routine SingleTask::GetEnumerator() {
    while (Step()) co_await NextFrame{};
}

bool SingleTask::IsHeld() const {
    return !routine_.isDone() && routine_.wait().isDone && !routine_.wait().isDone();
}

}  // namespace pinloop

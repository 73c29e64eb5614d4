/*
 * Wraps delayed actions in small routines and hands them to the shared `TaskRunner`, whose host
 * drives them.
 */
#include "foundation/tasks/task_manager.h"

#include "foundation/tasks/task_runner.h"

namespace pinloop {
namespace {

Routine yieldThenAction(Action action, int frames) {
    // With 1 frame the loop suspends once and the action runs in the next frame; zero or a
    // negative count never suspends.
    for (int waited = 0; waited < frames; ++waited) co_await NextFrame{};
    if (action) action();
}

Routine waitThenAction(Action action, float seconds) {
    co_await Seconds{seconds};
    // An empty action is skipped after the wait.
    if (action) action();
}

}  // namespace

RoutineHandle TaskManager::StartRoutine(Routine routine) {
    return TaskRunner::Instance().Run(std::move(routine));
}

void TaskManager::DoNextFrame(Action action, int frames) {
    StartRoutine(yieldThenAction(std::move(action), frames));
}

void TaskManager::DoSecondsAfter(Action action, float seconds) {
    StartRoutine(waitThenAction(std::move(action), seconds));
}

void TaskManager::ExecuteOnMainThread(Action action) { TaskRunner::ExecuteOnMainThread(std::move(action)); }

}  // namespace pinloop

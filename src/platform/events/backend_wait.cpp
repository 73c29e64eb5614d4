/*
 * Polls the dependency check once a frame in a routine, then runs the action or logs what goes
 * without it.
 */
#include "platform/events/backend_wait.h"

#include "foundation/diagnostics/debugger.h"
#include "foundation/tasks/task_manager.h"
#include "platform/core/platform.h"

namespace pinloop {
namespace {

// Both arguments are taken by value, since references could dangle while the routine waits.
Routine CoWaitForBackend(std::string purpose, Action action) {
    while (!Platform::FinishedCheckBackend()) co_await NextFrame{};
    if (Platform::CheckAndFixedBackend()) {
        action();
    } else {
        Debugger::Log("The back-end cannot be used for " + purpose);
    }
}

}  // namespace

void WhenBackendIsReady(std::string purpose, Action action) {
    TaskManager::StartRoutine(CoWaitForBackend(std::move(purpose), std::move(action)));
}

}  // namespace pinloop

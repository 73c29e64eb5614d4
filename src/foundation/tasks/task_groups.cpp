#include "foundation/tasks/task_groups.h"

#include <fmt/format.h>

#include "engine/core/scope_exit.h"
#include "engine/runtime/log.h"
#include "foundation/tasks/single_task.h"

namespace pinloop {
namespace {

Routine CoOwnAndRun(std::shared_ptr<Enumerable> enumerable) { co_await enumerable->GetEnumerator(); }

Routine TakeFirst(std::deque<Routine>& routines) {
    Routine first = std::move(routines.front());
    routines.pop_front();
    return first;
}

}  // namespace

void Tasks::Add(std::shared_ptr<ITask> task) { Add(std::make_shared<EnumerableTask>(std::move(task))); }

void Tasks::Add(std::shared_ptr<Enumerable> enumerable) {
    if (!enumerable) throw std::invalid_argument("The enumerable is null.");
    const auto* group = dynamic_cast<const Tasks*>(enumerable.get());
    if (group && group->registeredTasks() == 0) Log::Error("Avoid to Register zero size tasks");
    Add(CoOwnAndRun(std::move(enumerable)));
}

void Tasks::Add(Routine routine) {
    if (routine.isDone()) throw std::invalid_argument("The routine is empty.");
    registered_.push_back(std::move(routine));
}

Routine Tasks::GetEnumerator() {
    {
        isRunning_ = true;
        const ScopeExit stopRunning(Guarded(this, [this] { isRunning_ = false; }));
        co_await CoRunMembers();
    }
    onComplete.Raise();
}

Routine SerialTasks::CoRunMembers() {
    Log::Info(fmt::format("Serialized Tasks Started, number of tasks: {}", registered_.size()));
    while (!registered_.empty()) {
        SingleTask member(TakeFirst(registered_));
        co_await member.GetEnumerator();
        co_await NextFrame{};
    }
    Log::Info("All Serialized Tasks Ended");
}

Routine ParallelTasks::CoRunMembers() {
    std::deque<Routine> turns = std::exchange(registered_, {});
    Log::Info(fmt::format("Parallel Tasks Started, number of tasks: {}", turns.size()));
    while (!turns.empty()) {
        Routine member = TakeFirst(turns);
        if (member.Step()) turns.push_back(std::move(member));
        co_await NextFrame{};
    }
    Log::Info("All Parallel Tasks Ended");
}

}  // namespace pinloop

/*
 * Collects routines and runs them as one. `GetEnumerator` drives the `CoRunMembers` of the
 * concrete group: the serial one empties `registered_` from the front, while the parallel one
 * takes the whole queue and rotates it.
 */
#include "foundation/tasks/task_groups.h"

#include <fmt/format.h>

#include "engine/core/scope_exit.h"
#include "engine/runtime/log.h"
#include "foundation/tasks/single_task.h"

namespace pinloop {

void Tasks::Add(std::shared_ptr<ITask> task) { Add(std::make_shared<EnumerableTask>(std::move(task))); }

void Tasks::Add(std::shared_ptr<Enumerable> enumerable) {
    if (!enumerable) throw std::invalid_argument("The enumerable is null.");
    const auto* group = dynamic_cast<const Tasks*>(enumerable.get());
    // Only logged: the empty group is still added and run.
    if (group && group->registeredTasks() == 0) Log::Error("Avoid to Register zero size tasks");
    registered_.push_back({enumerable, enumerable->GetEnumerator()});
}

void Tasks::Add(Routine routine) {
    if (routine.isDone()) throw std::invalid_argument("The routine is empty.");
    registered_.push_back({nullptr, std::move(routine)});
}

Tasks::Member Tasks::TakeFirst(std::deque<Member>& members) {
    Member first = std::move(members.front());
    members.pop_front();
    return first;
}

Routine Tasks::GetEnumerator() {
    {
        isRunning_ = true;
        // The block ends before `onComplete` is raised, so a handler already sees `isRunning()` as
        // false.
        const ScopeExit stopRunning(Guarded(this, [this] { isRunning_ = false; }));
        // Not awaited, which would cost a group inside another two steps more.
        for (Routine members = CoRunMembers(); members.Step();) co_await NextFrame{};
    }
    onComplete.Raise();
}

Routine SerialTasks::CoRunMembers() {
    Log::Info(fmt::format("Serialized Tasks Started, number of tasks: {}", registered_.size()));
    while (!registered_.empty()) {
        // Taken out before it runs, which is why `registeredTasks` adds one for the running
        // member.
        Member member = TakeFirst(registered_);
        SingleTask task(std::move(member.routine));
        co_await task.GetEnumerator();
        co_await NextFrame{};
    }
    Log::Info("All Serialized Tasks Ended");
}

Routine ParallelTasks::CoRunMembers() {
    // Members added from now on stay in `registered_` for a later run.
    std::deque<Member> turns = std::exchange(registered_, {});
    Log::Info(fmt::format("Parallel Tasks Started, number of tasks: {}", turns.size()));
    while (!turns.empty()) {
        Member member = TakeFirst(turns);
        // An unfinished member goes to the back: A, B and C step in frames 1, 2 and 3, then A
        // again in frame 4. Once B ends, A and C alternate.
        if (member.routine.Step(Routine::Pace::Stepwise)) turns.push_back(std::move(member));
        co_await NextFrame{};
    }
    Log::Info("All Parallel Tasks Ended");
}

}  // namespace pinloop

/*
 * Runs one-shot tasks and lets a routine wait for one by polling `isDone` each frame.
 */
#include "foundation/tasks/task.h"

#include "engine/runtime/registry.h"

namespace pinloop {

std::string ITask::ToString() const { return TypeName(typeid(*this)); }

void FuncTask::Execute() {
    func_();
    // Set before the event, so a handler that asks `isDone` gets true.
    isDone_ = true;
    onComplete.Raise();
}

EnumerableTask::EnumerableTask(std::shared_ptr<ITask> task) : task_(std::move(task)) {
    if (!task_) throw std::invalid_argument("The task is null.");
}

Routine EnumerableTask::GetEnumerator() {
    task_->Execute();
    while (!task_->isDone()) co_await NextFrame{};
}

}  // namespace pinloop

// One-shot tasks, and the adapter that turns one into a routine.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "foundation/tasks/enumerable.h"

namespace pinloop {

class ITask {
public:
    virtual ~ITask() = default;

    // The task may be done when this returns, or at any time after.
    virtual void Execute() = 0;
    virtual bool isDone() const = 0;
    // The name of its type, unless overridden.
    virtual std::string ToString() const;

    Event<> onComplete;
};

class FuncTask final : public ITask {
public:
    explicit FuncTask(Action func) : func_(std::move(func)) {}

    void Execute() override;
    bool isDone() const override { return isDone_; }

private:
    Action func_;
    bool isDone_ = false;
};

class EnumerableTask final : public Enumerable {
public:
    // Throws `std::invalid_argument` for null.
    explicit EnumerableTask(std::shared_ptr<ITask> task);

    // Executes the task and lasts until it is done.
    Routine GetEnumerator() override;
    std::string ToString() const { return task_->ToString(); }

private:
    std::shared_ptr<ITask> task_;
};

}  // namespace pinloop

// Runs one routine a step at a time, at the pace of whoever runs the task.
#pragma once

#include "engine/core/event.h"
#include "foundation/tasks/enumerable.h"

namespace pinloop {

// Only a wait for something under way, such as a web request, holds the routine. A timed wait lasts one step,
// and so do entering and leaving an awaited routine.
class SingleTask final : public Enumerable {
public:
    explicit SingleTask(Routine routine) : routine_(std::move(routine)) {}

    // False once the routine has finished.
    bool Step();
    // Takes one step a frame.
    Routine GetEnumerator() override;

    Event<> onComplete;

private:
    bool IsHeld() const;

    Routine routine_;
    bool waiting_ = false;
    bool completed_ = false;
};

}  // namespace pinloop

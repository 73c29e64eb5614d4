// Groups of routines that run one after another or in turns.
#pragma once

#include <deque>

#include "foundation/tasks/task.h"

namespace pinloop {

// Add the members, then start `GetEnumerator()` and keep the group alive until it completes.
class Tasks : public Enumerable {
public:
    // All three throw `std::invalid_argument` when there is nothing to run.
    void Add(std::shared_ptr<ITask> task);
    void Add(std::shared_ptr<Enumerable> enumerable);
    void Add(Routine routine);

    virtual size_t registeredTasks() const { return registered_.size(); }
    bool isRunning() const { return isRunning_; }
    Routine GetEnumerator() final;

    Event<> onComplete;

protected:
    struct Member {
        // Keeps alive the enumerable, if any, that the routine comes from.
        std::shared_ptr<Enumerable> source;
        Routine routine;
    };

    static Member TakeFirst(std::deque<Member>& members);

    std::deque<Member> registered_;

private:
    virtual Routine CoRunMembers() = 0;

    bool isRunning_ = false;
};

// Runs each member to its end as a `SingleTask`, also those that are added meanwhile.
class SerialTasks final : public Tasks {
public:
    // The running member counts until it has finished.
    size_t registeredTasks() const override { return registered_.size() + (isRunning() ? 1 : 0); }

private:
    Routine CoRunMembers() override;
};

// Steps one member a frame, in turns. No wait of any kind holds a member beyond its next turn.
class ParallelTasks final : public Tasks {
private:
    Routine CoRunMembers() override;
};

}  // namespace pinloop

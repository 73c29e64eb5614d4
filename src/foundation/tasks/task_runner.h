// The scene object behind `TaskManager`: it hosts the routines and drains the main-thread queue.
#pragma once

#include <list>

#include "engine/scene/component.h"
#include "foundation/tasks/enumerable.h"
#include "foundation/tasks/single_task.h"

namespace pinloop {

class TaskRunnerHost final : public Component {
public:
    TaskRunnerHost() = default;
    TaskRunnerHost(const TaskRunnerHost&) = delete;

    // Steps the routine, as a `SingleTask`, once every fixed tick.
    void StartManaged(Routine routine);
    static void ExecuteOnMainThread(Action action);

    // Holds the managed routines only.
    bool paused = false;

private:
    void Update() override;
    void FixedUpdate() override;

    std::list<SingleTask> managed_;
};

class TaskRunner final {
public:
    static TaskRunner& Instance();

    // An empty handle when the host is disabled. The routine waits while the host's object is inactive.
    RoutineHandle Run(Routine routine);
    RoutineHandle Run(Enumerable& enumerable) { return Run(enumerable.GetEnumerator()); }
    // To its end inside the call, without waiting for anything.
    static void RunSync(Routine routine);
    static void RunSync(Enumerable& enumerable) { RunSync(enumerable.GetEnumerator()); }
    void RunManaged(Routine routine);
    void RunManaged(Enumerable& enumerable) { RunManaged(enumerable.GetEnumerator()); }
    // Without a host they do nothing, as `RunManaged` does.
    void PauseManaged();
    void ResumeManaged();
    // Stops what `Run` started.
    void Stop();
    // The next `Instance` makes a new host.
    void Destroy();
    static void ExecuteOnMainThread(Action action);

private:
    TaskRunnerHost* ActivatedHost() const;

    Ref<TaskRunnerHost> host_;
};

}  // namespace pinloop

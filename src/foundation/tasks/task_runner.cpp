/*
 * Gives routines and actions from other threads a scene object to run on. `Run` hands a routine to
 * the scheduler in the host's name, while `RunManaged` puts it in the host's own list, which
 * `FixedUpdate` steps. Other threads only push into the locked queue and post the making of a
 * host, whose `Update` then drains the queue.
 */
#include "foundation/tasks/task_runner.h"

#include <deque>
#include <mutex>

#include "engine/runtime/state.h"
#include "engine/runtime/threads.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "foundation/diagnostics/debugger.h"

namespace pinloop {
namespace {

constexpr const char* kHostName = "TaskRunner";

// It belongs to the engine and not to the host, because other threads must not touch a scene object.
class MainThreadQueue final {
public:
    void Push(Action action) {
        const std::scoped_lock lock(mutex_);
        actions_.push_back(std::move(action));
    }

    // Hands the action out, so that it runs after the lock is released. An action may therefore
    // push another one without a deadlock.
    std::optional<Action> Pop() {
        const std::scoped_lock lock(mutex_);
        if (actions_.empty()) return std::nullopt;
        Action action = std::move(actions_.front());
        actions_.pop_front();
        return action;
    }

private:
    std::mutex mutex_;
    std::deque<Action> actions_;
};

SceneObject& HostObject() {
    SceneObject* found = World::Find(kHostName);
    // An object on its way out can still be found by name, so it is passed over and a new one is
    // made.
    SceneObject& object = found && !found->isBeingDestroyed() ? *found : SceneObject::Create(kHostName);
    object.KeepAcrossScenes();
    return object;
}

}  // namespace

void TaskRunnerHost::StartManaged(Routine routine) { managed_.emplace_back(std::move(routine)); }

void TaskRunnerHost::ExecuteOnMainThread(Action action) { State<MainThreadQueue>().Push(std::move(action)); }

void TaskRunnerHost::Update() {
    // Goes on until the queue is empty, so an action queued by another action runs in the same
    // update.
    while (const std::optional<Action> action = State<MainThreadQueue>().Pop()) {
        if (*action) {
            (*action)();
        } else {
            Debugger::LogWarning("TaskRunnerHost.Update - executeOnMainThreadQueue : the action is null");
        }
    }
}

void TaskRunnerHost::FixedUpdate() {
    if (paused) return;
    for (auto task = managed_.begin(); task != managed_.end();) {
        // Stays false when the step throws, so that routine is dropped like a finished one.
        bool goesOn = false;
        RunLogged([&] { goesOn = task->Step(); });
        // A list keeps its other iterators valid here, even if the step has called `StartManaged`;
        // the routine added then is reached in the same tick.
        task = goesOn ? std::next(task) : managed_.erase(task);
    }
}

TaskRunner& TaskRunner::Instance() {
    auto& runner = State<TaskRunner>();
    if (!runner.host_) runner.host_ = HostObject().AddComponent<TaskRunnerHost>();
    return runner;
}

TaskRunnerHost* TaskRunner::ActivatedHost() const {
    if (!host_ || !host_->enabled()) return nullptr;
    // An inactive object is switched on again before it gets work, but a disabled component is
    // left alone.
    host_->object().SetActive(true);
    return host_.get();
}

RoutineHandle TaskRunner::Run(Routine routine) {
    TaskRunnerHost* host = ActivatedHost();
    return host ? State<Scheduler>().Start(*host, std::move(routine), WhileInactive::Wait) : RoutineHandle();
}

void TaskRunner::RunSync(Routine routine) {
    while (routine.Step()) {
    }
}

void TaskRunner::RunManaged(Routine routine) {
    if (TaskRunnerHost* host = ActivatedHost()) host->StartManaged(std::move(routine));
}

void TaskRunner::PauseManaged() {
    if (host_) host_->paused = true;
}

void TaskRunner::ResumeManaged() {
    if (host_) host_->paused = false;
}

void TaskRunner::Stop() {
    if (host_) State<Scheduler>().Stop(*host_, Scheduler::Scope::All);
}

void TaskRunner::Destroy() {
    Stop();
    // `host_` is cleared first, so the next `Instance` looks for a host afresh.
    if (host_) std::exchange(host_, nullptr)->object().Destroy();
}

void TaskRunner::ExecuteOnMainThread(Action action) {
    TaskRunnerHost::ExecuteOnMainThread(std::move(action));
    const auto makeSureOfHost = [] { Instance(); };
    if (Threads::IsMainThread()) makeSureOfHost();
    // Also from the main thread: a still game knows of the posted actions, not of this queue.
    Threads::PostToMain(makeSureOfHost);
}

}  // namespace pinloop

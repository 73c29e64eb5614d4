/*
 * Keeps every started routine in one list and steps those whose wait is over. Starting a routine
 * runs its first part at once; later parts run from Resume, which also ends routines whose host
 * has gone. Stopping marks an entry and leaves it in the list until the end of Resume, so the
 * loops never see the list shrink. A handle shares the entry and reads the same flag.
 */
#include "engine/scene/scheduler.h"

#include "engine/runtime/log.h"
#include "engine/scene/world.h"

namespace pinloop {

bool RunningRoutine::IsDue() const {
    const bool held = whileInactive == WhileInactive::Wait && !host->object().activeInHierarchy();
    return !held && World::MayRun(*host) && routine.wait().IsOver();
}

double RunningRoutine::SecondsUntilDue() const {
    if (stopped) return std::numeric_limits<double>::infinity();
    // The next frame ends it.
    if (!host || routine.isDone()) return 0;
    const bool held = whileInactive == WhileInactive::Wait && !host->object().activeInHierarchy();
    if (held || !World::MayRun(*host)) return std::numeric_limits<double>::infinity();
    return routine.wait().SecondsLeft();
}

void RunningRoutine::Step() {
    bool goesOn = false;
    stepping = true;
    RunLogged([&] { goesOn = routine.Step(); });
    stepping = false;
    // Also completes a Stop made from inside the step, which left the frame alone because stepping
    // was set.
    if (stopped || !goesOn) Stop();
}

void RunningRoutine::Stop() {
    stopped = true;
    if (!stepping) routine = {};
}

bool RoutineHandle::isDone() const { return !running_ || running_->stopped; }

void RoutineHandle::Stop() const {
    if (running_) running_->Stop();
}

RoutineHandle Scheduler::Start(Component& host, Routine routine, WhileInactive whileInactive) {
    const auto running = std::make_shared<RunningRoutine>();
    running->routine = std::move(routine);
    running->host = host;
    running->whileInactive = whileInactive;
    // Listed before its first step, so a Stop for the host during that step finds it.
    running_.push_back(running);
    running->Step();
    return RoutineHandle(running);
}

void Scheduler::Stop(const Component& host, Scope scope) {
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        RunningRoutine& running = *running_[i];
        const bool inScope = scope == Scope::All || running.whileInactive == WhileInactive::End;
        if (inScope && running.host.get() == &host) running.Stop();
    }
}

void Scheduler::Resume() {
    // Routines started during a step are appended and have already run their first part, so the
    // count leaves them for the next call.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        RunningRoutine& running = *running_[i];
        // IsDue dereferences the host, so a vanished host must be ruled out first.
        if (!running.host || running.routine.isDone()) {
            running.Stop();
        } else if (running.IsDue()) {
            running.Step();
        }
    }
    std::erase_if(running_, [](const auto& running) { return running->stopped; });
}

double Scheduler::SecondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& running : running_) soonest = std::min(soonest, running->SecondsUntilDue());
    return soonest;
}

}  // namespace pinloop

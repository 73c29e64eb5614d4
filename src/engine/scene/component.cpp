/*
 * Drives a component through its life: waking, being enabled and disabled, and its end.
 * `SetEnabled`, `Destroy` and `Finish` only set flags and leave it to `FollowActivity` to compare
 * them with the object's activity and call the hooks that are due. Routines run in the shared
 * `Scheduler`, with the component as their owner.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include "engine/runtime/log.h"
#include "engine/runtime/state.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace pinloop {
namespace {

// Both parameters are taken by value, so that they live in the coroutine for the length of the
// wait.
Routine CoCallAfter(float seconds, Action action) {
    co_await Seconds{seconds};
    action();
}

}  // namespace

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::name() const { return object_->name(); }

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    FollowActivity();
}

void Component::Destroy() {
    // The transform goes only with its object. A second call must not queue the component twice.
    if (doomed_ || this == &transform()) return;
    doomed_ = true;
    State<World>().doomedComponents_.push_back(this);
    // `OnDisable` runs inside this call, though the removal itself waits. A component that has not
    // woken by now never will.
    FollowActivity();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_->activeInHierarchy() || finished_) {
        Log::Warning(fmt::format("A routine cannot start on the inactive object '{}'.", name()));
        return {};
    }
    return State<Scheduler>().Start(*this, std::move(routine), WhileInactive::End);
}

RoutineHandle Component::StartRoutine(std::string_view method, const Any& argument) {
    const TypeInfo::MethodInfo* found = type_->FindMethod(method);
    if (!found) {
        Log::Error(fmt::format("{} on '{}' has no routine '{}'.", type_->name(), name(), method));
        return {};
    }
    const Any result = found->call(*this, argument);
    const auto* handle = std::any_cast<RoutineHandle>(&result);
    // A registered method that returns something other than a handle still runs; the caller gets
    // an empty handle.
    return handle ? *handle : RoutineHandle();
}

void Component::StopAllRoutines() { State<Scheduler>().Stop(*this, Scheduler::Scope::EndingWhenInactive); }

RoutineHandle Component::CallAfter(float seconds, Action action) {
    return State<Scheduler>().Start(*this, CoCallAfter(seconds, std::move(action)), WhileInactive::Run);
}

// Each hook may switch objects on and off, so every condition is read just before it is acted on.
void Component::FollowActivity() {
    if (!awake_ && !doomed_ && object_->activeInHierarchy()) {
        // Set before the hook, because `Awake` may switch the object and so come back here, and
        // must not run twice.
        awake_ = true;
        RunLogged([this] { Awake(); });
    }
    if (!object_->activeInHierarchy()) StopAllRoutines();

    const bool runs = awake_ && enabled_ && !doomed_ && object_->activeInHierarchy();
    // `OnEnable` and `OnDisable` strictly alternate because only a change gets past this line.
    if (runs == running_) return;
    running_ = runs;
    if (runs) State<World>().Enlist(*this);
    RunLogged([this] { running_ ? OnEnable() : OnDisable(); });
}

bool Component::Finish() {
    if (finished_) return false;
    // Being doomed makes `FollowActivity` call `OnDisable` if the component was running, ahead of
    // `OnDestroy`. Being finished keeps those hooks from starting routines.
    doomed_ = finished_ = true;
    FollowActivity();
    if (awake_) RunLogged([this] { OnDestroy(); });
    // Last, so that calls which the hooks above have scheduled with `CallAfter` are stopped as
    // well.
    State<Scheduler>().Stop(*this, Scheduler::Scope::All);
    return true;
}

}  // namespace pinloop

/*
 * Drives nested coroutines from outside: each promise owns the routine it awaits, and `Step` goes
 * down to the innermost one before it resumes any outer one. A suspended routine records its
 * `Wait`, but `Step` does not look at it, so checking `IsOver` is left to the caller.
 */
#include "engine/runtime/routine.h"

#include "engine/runtime/time.h"

namespace pinloop {
namespace {
// Thirty frames of 1/60 s are half a second, whichever way their sum was rounded.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

bool Wait::IsOver() const {
    return Time::FrameCount() > frame && Time::GameTime() + kTimeTolerance >= gameTime &&
           Time::RealTime() + kTimeTolerance >= realTime && (!isDone || isDone());
}

double Wait::SecondsLeft() const {
    if (isDone && !isDone()) return 0;
    return std::max(realTime - Time::RealTime(),
                    Time::RealSecondsFor(gameTime - Time::GameTime() - kTimeTolerance));
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The new handle is in place before the old frame is destroyed at the return. Moving a routine
    // onto itself keeps it.
    const Routine replaced(std::exchange(handle_, std::exchange(other.handle_, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::isDone() const { return !handle_ || handle_.done() || !handle_.promise().owner_.alive(); }

bool Routine::Step(Pace pace) {
    if (isDone()) return false;
    promise_type& promise = handle_.promise();
    promise.pace_ = pace;
    const bool wasNested = promise.inner_.handle_ != nullptr;
    try {
        if (promise.inner_.Step(pace)) return true;
    } catch (...) {
        *this = {};
        throw;
    }
    promise.inner_ = {};
    // Asked again because the inner routine may have destroyed the owner, whose member function
    // must not be resumed.
    if (isDone()) return false;
    if (wasNested && pace == Pace::Stepwise) return true;
    handle_.resume();
    if (promise.error_) std::rethrow_exception(promise.error_);
    return !handle_.done();
}

const Wait& Routine::wait() const {
    const promise_type& promise = handle_.promise();
    return promise.inner_.isDone() ? promise.wait_ : promise.inner_.wait();
}

Routine::promise_type::SuspendIf Routine::promise_type::await_transform(Routine&& inner) {
    Routine entered = std::move(inner);
    // An inner routine that finishes without suspending costs no frame: the outer one carries on
    // within the same step.
    if (pace_ == Pace::Flowing && !entered.Step()) return SuspendIf(false);
    inner_ = std::move(entered);
    return Suspend(0, 0);
}

Routine::promise_type::SuspendIf Routine::promise_type::Suspend(float gameSeconds, float realSeconds) {
    // Replaces the whole wait, which also clears an earlier `isDone`; a new one must be set
    // afterwards. `Seconds{0.5f}` at game time 2 gives a `gameTime` of 2.5, while `realTime` is
    // simply now.
    wait_ = {Time::FrameCount(), Time::GameTime() + gameSeconds, Time::RealTime() + realSeconds};
    return SuspendIf(true);
}

}  // namespace pinloop

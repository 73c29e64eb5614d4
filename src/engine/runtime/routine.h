// Routines: functions that run across frames, written as C++20 coroutines.
//
//     Routine Door::CoSwing(float angle) {
//         co_await Seconds{0.5f};
//         while (!IsOpen()) co_await NextFrame{};
//         co_await CoCreak();
//     }
//
// Parameters go by value, and a routine is never a capturing lambda. A member routine of a `Trackable` ends
// when that object dies, whoever runs it. Stopping a routine runs the destructors of its locals.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/ref.h"

namespace pinloop {

struct NextFrame {};
// Game time.
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};

// What a suspended routine waits for. Every wait lasts until a later frame at least.
struct Wait {
    int64_t frame = 0;
    double gameTime = 0;
    double realTime = 0;
    // Set when the routine awaits something with an `isDone()`: a started routine, a tween, a web request.
    std::function<bool()> isDone;

    bool IsOver() const;
    // Real seconds from the start of this frame until it may be over: 0 when that may be at the next frame,
    // also when it waits for something that no clock foretells.
    double SecondsLeft() const;
};

class [[nodiscard]] Routine {
public:
    class promise_type;
    // `Stepwise`: every `co_await` ends the step, and so does the end of an awaited routine.
    enum class Pace { Flowing, Stepwise };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Runs to the next suspension, whether or not the wait is over. False once the routine has finished.
    // An exception ends the routine and passes to the caller.
    bool Step(Pace pace = Pace::Flowing);
    bool isDone() const;
    // The wait of the innermost routine. Only for a routine that has not finished.
    const Wait& wait() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

class Routine::promise_type {
public:
    promise_type() = default;
    template <class Self, class... Args>
    requires std::derived_from<std::remove_cvref_t<Self>, Trackable>
    explicit promise_type(const Self& self, const Args&...) : owner_(self) {}

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error_ = std::current_exception(); }

    struct SuspendIf : std::suspend_always {
        explicit SuspendIf(bool condition) : suspend(condition) {}
        bool await_ready() const noexcept { return !suspend; }
        bool suspend;
    };

    SuspendIf await_transform(NextFrame) { return Suspend(0, 0); }
    SuspendIf await_transform(Seconds wait) { return Suspend(wait.seconds, 0); }
    SuspendIf await_transform(RealSeconds wait) { return Suspend(0, wait.seconds); }
    SuspendIf await_transform(Routine&& inner);

    template <std::copyable Pending>
    requires requires(const Pending& pending) { pending.isDone(); }
    SuspendIf await_transform(const Pending& pending) {
        if (pace_ == Pace::Flowing && pending.isDone()) return SuspendIf(false);
        Suspend(0, 0);
        wait_.isDone = [pending] { return pending.isDone(); };
        return SuspendIf(true);
    }

private:
    friend class Routine;

    SuspendIf Suspend(float gameSeconds, float realSeconds);

    Owner owner_ = Owner::Nobody();
    Routine inner_;
    Wait wait_;
    Pace pace_ = Pace::Flowing;
    std::exception_ptr error_;
};

struct RunningRoutine;

// A routine that the engine runs. Dropping the handle leaves it running; `co_await` waits for its end.
class RoutineHandle final {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RunningRoutine> running) : running_(std::move(running)) {}

    // False for the handle of a routine that could not be started.
    explicit operator bool() const { return running_ != nullptr; }
    // Finished, stopped or never started.
    bool isDone() const;
    void Stop() const;

private:
    std::shared_ptr<RunningRoutine> running_;
};

}  // namespace pinloop

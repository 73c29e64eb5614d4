// The engine's side of `Threads`: the posted actions and the background thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/ref.h"

namespace pinloop {

class Backend;

class Dispatcher final {
public:
    Dispatcher();
    ~Dispatcher() { Stop(); }

    // Hands the due jobs to the background thread, optionally waits for them, and runs the due main actions.
    void Pump(bool waitForBackground);
    // Real seconds until the main thread has something to do: run an action or hand over a job.
    double SecondsUntilDue();
    // What another thread posts for at once wakes the main thread. From now until the next `Pump`, so does
    // what it posts for before then. The main thread calls this with infinity before it looks at what is
    // due, and with the end of its sleep before it sleeps. `Pump` sets minus infinity, for the rest of the
    // frame looks anyway.
    void WakeForPostsDueBefore(double realTime);
    // Lets the running job finish and drops the rest.
    void Stop();

private:
    friend class Threads;

    // By the real time at which each is due; equal times keep their order.
    using Schedule = std::multimap<double, Action>;

    void Post(Schedule& schedule, Action action, float delaySeconds);
    static Schedule TakeDue(Schedule& schedule);
    void StartDueJobs();
    void Work();

    const std::thread::id mainThread_ = std::this_thread::get_id();
    Backend& backend_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Schedule forMain_;
    Schedule forBackground_;
    double wakeForPostsDueBefore_ = std::numeric_limits<double>::infinity();
    // The job at the front stays there until it has run.
    std::deque<Action> jobs_;
    bool stopped_ = false;
    std::thread worker_;
};

}  // namespace pinloop

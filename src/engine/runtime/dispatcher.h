// The engine's side of `Threads`: the posted actions and the background thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/ref.h"

namespace pinloop {

class Dispatcher final {
public:
    ~Dispatcher() { Stop(); }

    // Hands the due jobs to the background thread, optionally waits for them, and runs the due main actions.
    void Pump(bool waitForBackground);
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
    std::mutex mutex_;
    std::condition_variable changed_;
    Schedule forMain_;
    Schedule forBackground_;
    // The job at the front stays there until it has run.
    std::deque<Action> jobs_;
    bool stopped_ = false;
    std::thread worker_;
};

}  // namespace pinloop

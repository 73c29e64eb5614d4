/*
 * Queues actions by the time at which they fall due and runs them on the main thread or on one
 * worker. `Post` files an action under the mutex; `Pump` moves due background jobs to the worker's
 * queue, then runs the due main-thread actions itself. The worker starts with the first job and
 * lives until `Stop`. Both schedules, the job queue and the stop flag share that one mutex, which
 * is let go while an action runs.
 */
#include "engine/runtime/threads.h"

#include "engine/backend/backend.h"
#include "engine/runtime/dispatcher.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"

namespace pinloop {

void Threads::PostToMain(Action action, float delaySeconds) {
    auto& dispatcher = State<Dispatcher>();
    dispatcher.Post(dispatcher.forMain_, std::move(action), delaySeconds);
}

void Threads::PostToBackground(Action action, float delaySeconds) {
    auto& dispatcher = State<Dispatcher>();
    dispatcher.Post(dispatcher.forBackground_, std::move(action), delaySeconds);
}

void Threads::WakeMain() { Engine::Current().backend().Wake(); }

bool Threads::IsMainThread() { return State<Dispatcher>().mainThread_ == std::this_thread::get_id(); }

Dispatcher::Dispatcher() : backend_(Engine::Current().backend()) {}

void Dispatcher::Post(Schedule& schedule, Action action, float delaySeconds) {
    // The start of the frame may lie far back while a still game sleeps.
    const bool fromMain = std::this_thread::get_id() == mainThread_;
    // A worker that posts without delay at 10.3, in a frame that began at 10.0, gets a due time of
    // 10.3, so the action waits for the first frame that starts at 10.3 or later.
    const double due = (fromMain ? Time::RealTime() : backend_.Now()) + delaySeconds;
    const std::scoped_lock lock(mutex_);
    if (stopped_) return;
    schedule.emplace(due, std::move(action));
    // Under the lock, so that no wake comes after `Stop`, once the back-end may be gone.
    if (!fromMain && (delaySeconds <= 0 || due < wakeForPostsDueBefore_)) backend_.Wake();
}

void Dispatcher::WakeForPostsDueBefore(double realTime) {
    const std::scoped_lock lock(mutex_);
    wakeForPostsDueBefore_ = realTime;
}

double Dispatcher::SecondsUntilDue() {
    const std::scoped_lock lock(mutex_);
    double soonest = std::numeric_limits<double>::infinity();
    for (const Schedule* schedule : {&forMain_, &forBackground_}) {
        if (!schedule->empty()) soonest = std::min(soonest, schedule->begin()->first - Time::RealTime());
    }
    // Infinite when nothing is scheduled, and 0 rather than negative for what is overdue.
    return std::max(soonest, 0.0);
}

Dispatcher::Schedule Dispatcher::TakeDue(Schedule& schedule) {
    Schedule due;
    while (!schedule.empty() && schedule.begin()->first <= Time::RealTime()) {
        due.insert(schedule.extract(schedule.begin()));
    }
    return due;
}

void Dispatcher::Pump(bool waitForBackground) {
    std::unique_lock lock(mutex_);
    // While a frame is under way, only an undelayed post from another thread still wakes the
    // back-end.
    wakeForPostsDueBefore_ = -std::numeric_limits<double>::infinity();
    StartDueJobs();
    if (waitForBackground) changed_.wait(lock, [this] { return jobs_.empty(); });
    const Schedule due = TakeDue(forMain_);
    // Actions may post, which takes the mutex. What they post goes into the schedule and not into
    // `due`, so an action that reposts itself cannot keep this loop going.
    lock.unlock();
    for (const auto& [time, action] : due) RunLogged(action);
}

void Dispatcher::StartDueJobs() {
    for (auto& [time, job] : TakeDue(forBackground_)) jobs_.push_back(std::move(job));
    if (jobs_.empty()) return;
    if (!worker_.joinable()) {
        // The engine is read on the calling thread and made current on the new one before `Work`,
        // since jobs may ask for `Engine::Current()`.
        worker_ = std::thread([this, &engine = Engine::Current()] {
            engine.MakeCurrent();
            Work();
        });
    }
    changed_.notify_all();
}

void Dispatcher::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopped_ || !jobs_.empty(); });
        if (stopped_) return;
        // The emptied entry stays at the front while its job runs, so that an empty queue means
        // that the work is finished and not merely taken; `Pump` waits for just that.
        Action job = std::move(jobs_.front());
        lock.unlock();
        RunLogged(job);
        // Frees what the job captured while the mutex is open, as a destructor may post too.
        job = nullptr;
        lock.lock();
        jobs_.pop_front();
        changed_.notify_all();
    }
}

void Dispatcher::Stop() {
    {
        const std::scoped_lock lock(mutex_);
        stopped_ = true;
    }
    changed_.notify_all();
    // Joined without the mutex, which the worker needs to end its turn. The running job is
    // finished; those behind it are dropped.
    if (worker_.joinable()) worker_.join();
    jobs_.clear();
    forMain_.clear();
    forBackground_.clear();
}

}  // namespace pinloop

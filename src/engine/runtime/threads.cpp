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

void Dispatcher::Post(Schedule& schedule, Action action, float delaySeconds) {
    const double due = Time::RealTime() + delaySeconds;
    const std::scoped_lock lock(mutex_);
    if (!stopped_) schedule.emplace(due, std::move(action));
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
    StartDueJobs();
    if (waitForBackground) changed_.wait(lock, [this] { return jobs_.empty(); });
    const Schedule due = TakeDue(forMain_);
    lock.unlock();
    for (const auto& [time, action] : due) RunLogged(action);
}

void Dispatcher::StartDueJobs() {
    for (auto& [time, job] : TakeDue(forBackground_)) jobs_.push_back(std::move(job));
    if (jobs_.empty()) return;
    if (!worker_.joinable()) {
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
        Action job = std::move(jobs_.front());
        lock.unlock();
        RunLogged(job);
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
    if (worker_.joinable()) worker_.join();
    jobs_.clear();
    forMain_.clear();
    forBackground_.clear();
}

}  // namespace pinloop

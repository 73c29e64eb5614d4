#include "automation/server/job_queue.h"

#include "engine/runtime/pacing.h"

namespace pinloop {

void JobQueue::Push(std::shared_ptr<Job> job) {
    const std::scoped_lock lock(mutex_);
    if (!open_) return job->Abort();
    jobs_.push_back(std::move(job));
}

void JobQueue::StepHead() {
    const std::shared_ptr<Job> job = Head();
    if (!job) return;
    // A driver gets one answer a frame, however still the screen is.
    Pacing::KeepAwake();
    // Without the lock: a request runs game code, which may stop the server.
    job->Process();
    const std::scoped_lock lock(mutex_);
    if (job->IsComplete()) std::erase(jobs_, job);
}

void JobQueue::Open() {
    const std::scoped_lock lock(mutex_);
    open_ = true;
}

void JobQueue::Close() {
    const std::scoped_lock lock(mutex_);
    open_ = false;
    for (const auto& job : jobs_) job->Abort();
    jobs_.clear();
}

std::shared_ptr<Job> JobQueue::Head() {
    const std::scoped_lock lock(mutex_);
    return jobs_.empty() ? nullptr : jobs_.front();
}

}  // namespace pinloop

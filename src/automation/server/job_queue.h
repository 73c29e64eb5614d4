// The jobs that wait for the main thread, first in, first out.
#pragma once

#include <deque>
#include <mutex>

#include "automation/protocol/job.h"

namespace pinloop {

class JobQueue final {
public:
    // From any thread. A closed queue aborts the job at once.
    void Push(std::shared_ptr<Job> job);

    // The rest is the main thread's. A job that has not ended stays at the head.
    void StepHead();
    void Open();
    // Aborts every job, so that no connection is left waiting.
    void Close();

private:
    std::shared_ptr<Job> Head();

    std::mutex mutex_;
    std::deque<std::shared_ptr<Job>> jobs_;
    bool open_ = false;
};

}  // namespace pinloop

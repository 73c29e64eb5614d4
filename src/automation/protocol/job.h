// One action request, on its way from a connection to the main thread and back.
#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "automation/protocol/job_response.h"

namespace pinloop {

// Made on the listener's thread, so a constructor must not touch the game.
class JobRequest {
public:
    virtual ~JobRequest() = default;
    // Runs on the main thread, once a frame until it gives a reply. What it throws becomes an error reply.
    virtual std::optional<JobResponse> Process() = 0;
};

class Job final {
public:
    enum class EState { IDLE, RUNNING, COMPLETE, ERROR };

    // `request` is null when no command bears that name.
    Job(std::string action, std::unique_ptr<JobRequest> request)
        : action_(std::move(action)), request_(std::move(request)) {}

    const std::string& action() const { return action_; }
    bool HasRequest() const { return request_ != nullptr; }
    EState State() const { return state_; }
    bool IsComplete() const { return State() >= EState::COMPLETE; }

    // One step.
    void Process();
    // Ends the job with the error reply, unless it has ended.
    void Abort() { End(EState::ERROR, ErrorResponse()); }
    // For another thread than the one that steps it: blocks until the job has ended.
    const JobResponse& Await() const;

private:
    void End(EState state, JobResponse response);

    std::string action_;
    std::unique_ptr<JobRequest> request_;
    JobResponse response_;
    std::atomic<EState> state_ = EState::IDLE;
};

}  // namespace pinloop

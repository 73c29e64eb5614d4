/*
 * Steps a request until it replies or throws, then hands the reply to the waiting thread through
 * the atomic state.
 */
#include "automation/protocol/job.h"

#include "engine/runtime/log.h"

namespace pinloop {

void Job::Process() {
    if (!request_) {
        Log::Write(LogType::Exception, "Server: the job has no request");
        return Abort();
    }
    Log::Info("Process.RVQ.Requests." + action_);
    state_ = EState::RUNNING;
    try {
        // No reply yet leaves the job RUNNING for another step.
        if (auto response = request_->Process()) End(EState::COMPLETE, std::move(*response));
    } catch (const std::exception& error) {
        End(EState::ERROR, ErrorResponse(error.what()));
    } catch (...) {
        // Or the job would hold the head of the queue for good.
        End(EState::ERROR, ErrorResponse("An unknown error"));
    }
}

const JobResponse& Job::Await() const {
    // Relies on COMPLETE and ERROR coming last in `EState`.
    for (EState seen = state_; seen < EState::COMPLETE; seen = state_) state_.wait(seen);
    return response_;
}

void Job::End(EState state, JobResponse response) {
    if (IsComplete()) return;
    // Must precede the state change, which lets `Await` read the reply.
    response_ = std::move(response);
    state_ = state;
    state_.notify_all();
}

}  // namespace pinloop

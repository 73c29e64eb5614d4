// Work of the back-end that ends later, perhaps on another thread.
#pragma once

#include <future>
#include <optional>
#include <string>

namespace pinloop {

struct StorageError {
    enum Code { kUnknown = 1, kInvalidAddress, kObjectNotFound, kRetryLimitExceeded };

    Code code = kUnknown;
    // 0 when no server answered.
    int httpResultCode = 0;
    bool recoverable = false;
};

struct TaskResult {
    bool canceled = false;
    // Set when the task faulted.
    std::optional<std::string> error;
    // Set as well when the fault is the file storage's.
    std::optional<StorageError> storageError;

    bool succeeded() const { return !canceled && !error; }
};

// Copies stand for the same task. Safe on any thread.
class BackendTask final {
public:
    // Once.
    void Complete(TaskResult result) const { promise_->set_value(std::move(result)); }

    bool isDone() const { return future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // Blocks until the task is done.
    const TaskResult& result() const { return future_.get(); }

private:
    std::shared_ptr<std::promise<TaskResult>> promise_ = std::make_shared<std::promise<TaskResult>>();
    std::shared_future<TaskResult> future_ = promise_->get_future();
};

}  // namespace pinloop

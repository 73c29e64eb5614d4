// The commands by name, and the reading of a request's body into a job. It needs no socket and no engine.
#pragma once

#include <functional>
#include <map>

#include "automation/protocol/job.h"
#include "automation/protocol/params.h"

namespace pinloop {

class CommandTable final {
public:
    using Factory = std::function<std::unique_ptr<JobRequest>(Params)>;
    using Answer = JobResponse (*)(const Params&);

    static constexpr size_t kMaxBodyBytes = 64 << 10;

    // A name that is taken throws `std::logic_error`.
    void AddActionHandler(const std::string& name, Factory factory);
    // For a command that answers in its first step.
    void AddActionHandler(const std::string& name, Answer answer);
    // In the order in which they were added.
    const std::vector<std::string>& names() const { return names_; }

    // Throws `std::invalid_argument` for a body that is no action request.
    std::unique_ptr<Job> ParseJob(std::string_view body) const;

private:
    std::map<std::string, Factory> factories_;
    std::vector<std::string> names_;
};

}  // namespace pinloop

#include "services/remote_config/remote_config.h"

#include "engine/data/files.h"
#include "engine/data/json_texts.h"
#include "engine/runtime/application.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {

RemoteConfig& RemoteConfig::Get() { return ProvidedOr<RemoteConfig, LocalRemoteConfig>(); }

void LocalRemoteConfig::SetDefaults(const Values& defaults) {
    const std::lock_guard lock(mutex_);
    for (const auto& [key, value] : defaults) defaults_[key] = value;
}

void LocalRemoteConfig::Fetch(std::chrono::seconds cacheExpiration, std::function<void(TaskEnd)> done) {
    {
        const std::lock_guard lock(mutex_);
        info_.status = FetchStatus::Pending;
    }
    StandIn::AnswerOnAnotherThread([this, now = Time::UtcNow(), cacheExpiration, done = std::move(done)] {
        const TaskEnd end = FinishFetch(now, cacheExpiration);
        if (done) done(end);
    });
}

RemoteConfig::TaskEnd LocalRemoteConfig::FinishFetch(DateTime now, std::chrono::seconds cacheExpiration) {
    const std::lock_guard lock(mutex_);
    if (now - info_.fetchTime >= cacheExpiration) {
        const StandIn::Outcome outcome = StandIn::OutcomeOf("remoteConfig");
        if (outcome == StandIn::Outcome::Cancel) return Fail(FailureReason::None, TaskEnd::Canceled);
        if (outcome != StandIn::Outcome::Succeed) return Fail(FailureReason::Error);
        if (!TakeFetchAllowance(now)) return Fail(FailureReason::Throttled);

        const auto served = ParseJson(ReadFile(Application::DataFolder() / kFileName).value_or("{}"));
        if (!served || !served->is_object()) return Fail(FailureReason::Error);
        fetched_ = MemberTexts(*served);
        info_.fetchTime = now;
    }
    info_.status = FetchStatus::Success;
    info_.failureReason = FailureReason::None;
    return TaskEnd::Completed;
}

bool LocalRemoteConfig::TakeFetchAllowance(DateTime now) {
    if (now >= allowanceEnd_) {
        allowanceEnd_ = now + std::chrono::hours(1);
        fetchesLeft_ = kFetchesPerHour;
    }
    if (fetchesLeft_ == 0) {
        info_.throttledEndTime = allowanceEnd_;
        return false;
    }
    --fetchesLeft_;
    return true;
}

RemoteConfig::TaskEnd LocalRemoteConfig::Fail(FailureReason reason, TaskEnd end) {
    info_.status = FetchStatus::Failure;
    info_.failureReason = reason;
    return end;
}

RemoteConfig::FetchInfo LocalRemoteConfig::Info() const {
    const std::lock_guard lock(mutex_);
    return info_;
}

bool LocalRemoteConfig::ActivateFetched() {
    const std::lock_guard lock(mutex_);
    if (!fetched_) return false;
    active_ = std::move(*fetched_);
    fetched_.reset();
    return true;
}

std::string LocalRemoteConfig::GetString(std::string_view key) const {
    const std::lock_guard lock(mutex_);
    for (const Values* values : {&active_, &defaults_}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

}  // namespace pinloop

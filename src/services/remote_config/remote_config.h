// The remote-configuration service, and its stand-in whose "server" is remote_config.json in the data folder.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/date_time.h"

namespace pinloop {

// Safe on any thread.
class RemoteConfig {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    enum class TaskEnd { Completed, Canceled, Faulted };
    enum class FetchStatus { Pending, Success, Failure };
    enum class FailureReason { None, Throttled, Error };

    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        FailureReason failureReason = FailureReason::None;
        // Both UTC; the first is that of the last successful fetch.
        DateTime fetchTime;
        DateTime throttledEndTime;
    };

    static constexpr std::chrono::seconds kDefaultCacheExpiration = std::chrono::hours(12);

    // The provided service, or else `State<LocalRemoteConfig>()`.
    static RemoteConfig& Get();

    virtual ~RemoteConfig() = default;
    // Adds to the defaults set before.
    virtual void SetDefaults(const Values& defaults) = 0;
    // Values fetched less than `cacheExpiration` ago are not asked for again. `done` runs later, on another
    // thread.
    virtual void Fetch(std::chrono::seconds cacheExpiration, std::function<void(TaskEnd)> done) = 0;
    virtual FetchInfo Info() const = 0;
    // Makes the fetched values the ones that `GetString` reads. False when none were waiting.
    virtual bool ActivateFetched() = 0;
    // The activated value, else the default, else the empty text.
    virtual std::string GetString(std::string_view key) const = 0;
};

// The file is one JSON object; a member that is not a text is served as its JSON. No file serves nothing.
class LocalRemoteConfig final : public RemoteConfig {
public:
    static constexpr const char* kFileName = "remote_config.json";
    // More fetches than this within an hour are throttled.
    static constexpr int kFetchesPerHour = 5;

    void SetDefaults(const Values& defaults) override;
    void Fetch(std::chrono::seconds cacheExpiration, std::function<void(TaskEnd)> done) override;
    FetchInfo Info() const override;
    bool ActivateFetched() override;
    std::string GetString(std::string_view key) const override;

private:
    TaskEnd FinishFetch(DateTime now, std::chrono::seconds cacheExpiration);
    bool TakeFetchAllowance(DateTime now);
    TaskEnd Fail(FailureReason reason, TaskEnd end = TaskEnd::Faulted);

    mutable std::mutex mutex_;
    Values defaults_;
    Values active_;
    std::optional<Values> fetched_;
    FetchInfo info_;
    DateTime allowanceEnd_;
    int fetchesLeft_ = 0;
};

}  // namespace pinloop

// The analytics service of the mobile back-end, and its stand-in that writes analytics.jsonl.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "services/stand_in/journal.h"

namespace pinloop {

// Safe on any thread. It knows nothing of consent: game code logs through `VELTAHelper` or `AnalyticsHelper`.
class AnalyticsService {
public:
    // The provided service, or else `State<LocalAnalyticsService>()`.
    static AnalyticsService& Get();

    virtual ~AnalyticsService() = default;
    virtual void LogEvent(std::string_view name, const TextPairs& parameters) = 0;
    virtual void SetUserId(std::string id) = 0;
    virtual void SetUserProperty(std::string name, std::string value) = 0;
    // On at first. While it is off, the service ignores all that it is told.
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

class LocalAnalyticsService final : public AnalyticsService {
public:
    struct User {
        std::string id;
        std::map<std::string, std::string> properties;

        bool operator==(const User&) const = default;
    };

    void LogEvent(std::string_view name, const TextPairs& parameters) override;
    void SetUserId(std::string id) override;
    void SetUserProperty(std::string name, std::string value) override;
    void SetCollectionEnabled(bool enabled) override;

    User user() const;

private:
    mutable std::mutex mutex_;
    Journal journal_{"analytics", "analytics.jsonl"};
    User user_;
    bool collecting_ = true;
};

}  // namespace pinloop

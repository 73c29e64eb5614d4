/*
 * Writes events to a journal and keeps the user's id and properties in memory, all under one
 * mutex. What arrives while collection is off is dropped, not held back for later.
 */
#include "services/analytics/analytics_service.h"

#include "engine/runtime/state.h"

namespace pinloop {

AnalyticsService& AnalyticsService::Get() { return ProvidedOr<AnalyticsService, LocalAnalyticsService>(); }

void LocalAnalyticsService::LogEvent(std::string_view name, const TextPairs& parameters) {
    const std::lock_guard lock(mutex_);
    if (collecting_) journal_.Write(name, parameters);
}

void LocalAnalyticsService::SetUserId(std::string id) {
    const std::lock_guard lock(mutex_);
    if (collecting_) user_.id = std::move(id);
}

void LocalAnalyticsService::SetUserProperty(std::string name, std::string value) {
    const std::lock_guard lock(mutex_);
    if (collecting_) user_.properties[std::move(name)] = std::move(value);
}

void LocalAnalyticsService::SetCollectionEnabled(bool enabled) {
    const std::lock_guard lock(mutex_);
    // Switching off leaves the stored user as it was.
    collecting_ = enabled;
}

LocalAnalyticsService::User LocalAnalyticsService::user() const {
    // Returns a copy, which stays valid after the lock is released.
    const std::lock_guard lock(mutex_);
    return user_;
}

}  // namespace pinloop

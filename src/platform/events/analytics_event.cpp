/*
 * Sends events that carry a name alone, once the check of the back-end has finished.
 * RetentionEvent decides whether today is one of the wanted days after the install, and passes its
 * event through LogEvent and also to the attribution SDK.
 */
#include "platform/events/analytics_event.h"

#include <algorithm>

#include "engine/data/prefs.h"
#include "engine/runtime/time.h"
#include "foundation/tasks/task_manager.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "platform/events/analytics_helper.h"
#include "services/analytics/analytics_service.h"

namespace pinloop {
namespace {

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle during the wait.
Routine CoLogEvent(std::string eventName) {
    while (!Platform::FinishedCheckBackend()) co_await Seconds{1};
    // Consent may have been withdrawn during the wait.
    if (AnalyticsHelper::HasConsent()) AnalyticsService::Get().LogEvent(eventName, {});
}

}  // namespace

void AnalyticsEvent::Describe(TypeInfo& type) { type.Static("LogEvent", &LogEvent); }

void AnalyticsEvent::LogEvent(const std::string& eventName) {
    if (AnalyticsHelper::HasConsent()) TaskManager::StartRoutine(CoLogEvent(eventName));
}

void AnalyticsEvent::RetentionEvent(const std::vector<int>& daysToCheck) {
    // Compares local calendar dates: installed at 23:00 and back at 01:00 the next day counts as
    // day 1.
    const auto days = (Time::LocalNow().date() - Profile::InstallTime().date()) / std::chrono::days(1);
    if (std::find(daysToCheck.begin(), daysToCheck.end(), days) == daysToCheck.end()) return;

    const std::string day = std::to_string(days);
    const std::string mark = "RE_D" + day;
    // Consent is tested before the mark is set, so a refusal does not use up the day's single
    // report.
    if (Prefs::GetInt(mark) != 0 || !AnalyticsHelper::HasConsent()) return;
    Prefs::SetIntAndSave(mark, 1);
    LogEvent("fb_d" + day);
    AttributionSdk::TrackEvent("ap_d" + day, {{"ap_d" + day, "1"}});
}

}  // namespace pinloop

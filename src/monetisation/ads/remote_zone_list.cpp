/*
 * Fetches a zone list from the remote configuration and keeps its text in the preferences. The
 * routine waits for the back-end check, sets a default and starts the fetch. The result comes back
 * on the main thread in FetchComplete, and StoreFetchedList parses the text before saving it.
 */
#include "monetisation/ads/remote_zone_list.h"

#include "engine/data/prefs.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/tasks/task_manager.h"
#include "monetisation/ads/interstitial_zone.h"
#include "platform/core/platform.h"
#include "services/remote_config/remote_config.h"

namespace pinloop {
namespace {

constexpr const char* kRemoteKey = "adconfig";
constexpr std::string_view kTimePattern = "yyyy-MM-dd HH:mm:ss";

std::string Describe(RemoteConfig::TaskEnd end) {
    if (end == RemoteConfig::TaskEnd::Canceled) return "Fetch canceled";
    if (end == RemoteConfig::TaskEnd::Faulted) return "Fetch encountered an error";
    return "Fetch completed successfully";
}

void StoreFetchedList() {
    // Has to precede GetString, which would otherwise not see the values just fetched.
    RemoteConfig::Get().ActivateFetched();
    const std::string text = RemoteConfig::Get().GetString(kRemoteKey);
    std::string error;
    const std::optional<ZoneList> zones = ParseZoneList(text, error);
    if (!zones) return Debugger::LogError("Configuration JsonDeserializationException : " + error);
    // Saves the text as it was fetched, not a rewritten form, so the next reader parses the same
    // JSON. An empty list leaves the stored one in place.
    if (!zones->empty()) Prefs::SetString(kZoneListKey, text);
}

void FetchComplete(RemoteConfig::TaskEnd end) {
    Debugger::Log(Describe(end) + " at Configuration.FetchDataAsync");
    // The branches below go by this status; the value of end is only logged.
    const RemoteConfig::FetchInfo info = RemoteConfig::Get().Info();
    if (info.status == RemoteConfig::FetchStatus::Pending) {
        Debugger::Log("Latest Fetch call still pending.");
    } else if (info.status == RemoteConfig::FetchStatus::Success) {
        StoreFetchedList();
        Debugger::Log("Remote data loaded and ready (last fetch time " + info.fetchTime.Format(kTimePattern) +
                      ").");
    } else if (info.failureReason == RemoteConfig::FailureReason::Throttled) {
        Debugger::Log("Fetch throttled until " + info.throttledEndTime.Format(kTimePattern));
    } else if (info.failureReason == RemoteConfig::FailureReason::Error) {
        Debugger::Log("Fetch failed for unknown reason");
    }
}

void FetchDataAsync() {
    Debugger::Log("Fetching data... at Configuration.FetchDataAsync");
    RemoteConfig::Get().Fetch(std::chrono::seconds::zero(), [](RemoteConfig::TaskEnd end) {
        // Hands the result over, so that the preferences are written on the main thread wherever
        // the fetch ends.
        TaskManager::ExecuteOnMainThread([end] { FetchComplete(end); });
    });
}

}  // namespace

Routine UpdateZoneListByRemoteConfig() {
    while (!Platform::FinishedCheckBackend()) co_await NextFrame{};
    if (!Platform::CheckAndFixedBackend()) {
        Debugger::LogError("Configuration: the back-end's dependencies are unresolved: UnavailableOther");
        co_return;
    }
    // With this default an unset remote key reads as empty text, which parses as an empty list and
    // so is not stored.
    RemoteConfig::Get().SetDefaults({{kRemoteKey, ""}});
    FetchDataAsync();
}

}  // namespace pinloop

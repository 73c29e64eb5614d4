/*
 * Forwards game events to AnalyticsHelper and writes each to the debug log; stage and item calls
 * are first turned into positional parameters. Beside that path stands a sender for the collector,
 * with a queue in the preferences for entries that meet no network. The static operations and the
 * component share one EventLog state, whose sender Awake must identify before a collector request
 * can name the app. Sessions begin at Start and at each resume, and end at pause and quit.
 */
#include "platform/events/velta_helper.h"

#include "engine/core/text.h"
#include "engine/data/prefs.h"
#include "engine/data/settings.h"
#include "engine/net/web_request.h"
#include "engine/runtime/state.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/tasks/task_manager.h"
#include "platform/attribution/attribution_manager.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/core/platform.h"
#include "platform/core/platform_context.h"
#include "platform/events/analytics_helper.h"
#include "platform/events/collector_request.h"
#include "platform/events/gameplay_events.h"
#include "platform/events/session_counter.h"
#include "platform/web/encryptor.h"
#include "platform/web/form_escape.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

constexpr const char* kQueueKey = "VELTALogQueue";
constexpr char kEntryEnd = '|';
constexpr int kMaxQueuedEntries = 99;
constexpr float kQueuePeriodSeconds = 1.5f;

// Kept in State because the static operations have no instance to hold it. The timer logs through
// VELTAHelper::logEvent, so stage events take the same path as plain ones.
struct EventLog {
    CollectorRequest sender;
    std::string adRevision;
    StageTimer stage{"VELTAHelper", "VELTA.cielp", &VELTAHelper::logEvent};
};

void StartSession() {
    Debugger::Log("VELTAHelper.onStartSession");
    SessionCounter::Begin();
}

void EndSession() {
    Debugger::Log("VELTAHelper.onEndSession");
    SessionCounter::End();
}

// Built anew for each request, so a changed prefix, version or ad revision shows from the next one
// on.
std::string IdentityPart() {
    const EventLog& log = State<EventLog>();
    return log.sender.IdentityPart() + "&ar=" + log.adRevision + "&afid=" + AttributionSdk::InstallId() +
           "&c=" + FormEscape(AttributionManager::CampaignName());
}

void Enqueue(const std::string& entry) {
    std::string queue = Prefs::GetString(kQueueKey);
    // A leading mark would read as an empty first entry, which SendLogQueue skips without
    // deleting, and the queue would stall there.
    if (queue.starts_with(kEntryEnd)) queue.erase(0, 1);
    // With 99 entries waiting, the new one is dropped and the older ones stay.
    if (std::count(queue.begin(), queue.end(), kEntryEnd) >= kMaxQueuedEntries) return;
    // Each entry is closed by its own mark, the last one too: "a" and then "b" are stored as
    // "a|b|".
    Prefs::SetStringAndSave(kQueueKey, queue + entry + kEntryEnd);
}

}  // namespace

// logEvent is wrapped in a lambda because a function pointer does not carry the default argument;
// a call through this entry therefore sends no parameters.
void VELTAHelper::Describe(TypeInfo& type) {
    type.Static("startStageEvent", &startStageEvent)
        .Static("StageName", &StageName)
        .Static("SetPrefix", &SetPrefix)
        .Static("EncodeWithKey", &EncodeWithKey)
        .Static("SetAdRevision", &SetAdRevision)
        .Static("Version", &Version)
        .Static("SetVersion", &SetVersion)
        .Static("PopLogQueue", &PopLogQueue)
        .Static("DeleteLogQueue", &DeleteLogQueue)
        .Static(
            "logEvent", +[](std::string_view name) { logEvent(name); });
}

// The debug line is written even when AnalyticsHelper drops the event, so it does not prove
// delivery.
void VELTAHelper::logEvent(std::string_view name, const EventParams& params) {
    AnalyticsHelper::logEvent(name, params);
    Debugger::Log(DescribeEvent("VELTAHelper.logEvent:", name, params));
}

void VELTAHelper::startStageEvent(const std::string& stage) { State<EventLog>().stage.Start(stage); }

// The narrowness follows the timer's four own parameters and so travels as "v5".
void VELTAHelper::endStageEvent(bool cleared, int starCount, float narrowness) {
    State<EventLog>().stage.End(cleared, starCount, {narrowness});
}

std::string VELTAHelper::StageName() { return State<EventLog>().stage.stageName(); }

void VELTAHelper::logItemUse(std::string_view item, int count, int total, std::string_view where,
                             float unitPrice) {
    logEvent(kItemUseEvent, ItemParams(item, count, total, where, unitPrice));
}

void VELTAHelper::logItemBuy(std::string_view item, int count, int total, std::string_view where,
                             float unitPrice) {
    logEvent(kItemBuyEvent, ItemParams(item, count, total, where, unitPrice));
}

void VELTAHelper::logItemEarn(std::string_view item, int count, int total, std::string_view where,
                              float unitPrice) {
    logEvent(kItemEarnEvent, ItemParams(item, count, total, where, unitPrice));
}

std::string VELTAHelper::EncodeWithKey(std::string_view text, std::string_view key) {
    return Encryptor::EncodeWithKey(text, key).value_or("");
}

void VELTAHelper::SetPrefix(std::string prefix) { State<EventLog>().sender.prefix = std::move(prefix); }

void VELTAHelper::SetAdRevision(std::string revision) { State<EventLog>().adRevision = std::move(revision); }

std::string VELTAHelper::Version() { return State<EventLog>().sender.version; }

// Replaces the bundle version that Identify stored; a value set before Awake is overwritten there.
void VELTAHelper::SetVersion(std::string version) { State<EventLog>().sender.version = std::move(version); }

Routine VELTAHelper::SendLog(std::string url, std::string param, bool writeQueue) {
    // Consent is checked before the queue is reached, so a refused event is not stored either.
    if (Application::Device().platform == RuntimePlatform::Other || !Platform::ConsentAllows()) co_return;
    if (!StandIn::IsOnline()) {
        Debugger::Log("VELTAHelper.SendLog the network is not reachable");
        if (writeQueue) Enqueue(param);
        co_return;
    }
    // Added only now, so a queued entry holds just the event part and gets the identity of the
    // moment it is sent.
    const std::string identity = IdentityPart();
    Debugger::Log("VELTAHelper.SendLog logParam : " + identity + " Param : " + param);
    const WebRequest request = WebRequest::Get(CollectorRequest::Url(url, identity, param));
    co_await request;
    // A failed request ends here with a log line; only a missing network leads to the queue.
    Debugger::Log("VELTAHelper.SendLog result : " + request.error());
}

Routine VELTAHelper::SendLogQueue() {
    while (true) {
        co_await Seconds{kQueuePeriodSeconds};
        const std::string entry = StandIn::IsOnline() ? PopLogQueue() : "";
        if (entry.empty()) continue;
        // Removed before the send, so that the next round cannot pick it up again while the
        // request runs. If the network has gone in the meantime, SendLog queues it again at the
        // end.
        DeleteLogQueue(entry);
        TaskManager::StartRoutine(SendLog(Settings::GetString(CollectorRequest::kUrlSetting), entry, true));
    }
}

std::string VELTAHelper::PopLogQueue() {
    const std::string queue = Prefs::GetString(kQueueKey);
    if (!queue.empty()) Debugger::Log("VELTALogQueue:" + queue);
    // Without a mark, find returns npos and the whole text is the entry; an empty queue gives an
    // empty one.
    return queue.substr(0, queue.find(kEntryEnd));
}

void VELTAHelper::DeleteLogQueue(const std::string& entry) {
    // The mark is matched with the entry so that no separator stays behind: "a|b|" without "a"
    // becomes "b|".
    Prefs::SetString(kQueueKey, ReplaceAll(Prefs::GetString(kQueueKey), entry + kEntryEnd, ""));
}

void VELTAHelper::Awake() {
    const Ref<PlatformContext> app = Platform::Info();
    State<EventLog>().sender.Identify(app->appID, std::string(PlatformContext::NameOf(app->storeType)));
}

void VELTAHelper::Start() {
    Debugger::Log("VELTAHelper.Start");
    StartSession();
}

void VELTAHelper::OnApplicationPause(bool paused) {
    if (paused) {
        // Parking comes first, because ending the session saves the preferences and so writes the
        // parked time out as well.
        State<EventLog>().stage.Park();
        EndSession();
    } else {
        StartSession();
    }
}

// After a pause this is a second end of the same session: the counter does not add it again but
// still saves.
void VELTAHelper::OnApplicationQuit() { EndSession(); }

}  // namespace pinloop

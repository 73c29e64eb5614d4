/*
 * Forwards game events, user properties and session boundaries to the analytics service, as far as
 * consent and the back-end permit. Most paths meet in logEvent, which tests consent, cleans the
 * name and numbers the parameters through Send. Start and each resume begin a session, and each
 * pause ends one with a "session" event. The quit functions, the prefix and the stage timer live
 * in one shared Forwarding state.
 */
#include "platform/events/analytics_helper.h"

#include "engine/core/text.h"
#include "engine/runtime/state.h"
#include "foundation/diagnostics/debugger.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "platform/events/backend_wait.h"
#include "platform/events/gameplay_events.h"
#include "platform/events/session_counter.h"
#include "platform/native/native_interface.h"
#include "services/analytics/analytics_service.h"
#include "services/backend/mobile_backend.h"

namespace pinloop {
namespace {

constexpr int kMaxWaitSeconds = 10;

// State shared by the static methods. The stage timer is handed logEvent, so its events pass the
// same consent and back-end tests as the others.
struct Forwarding {
    Event<> quitFunctions;
    std::string prefix;
    StageTimer stage{"AnalyticsHelper", "Analytics.cielp", &AnalyticsHelper::logEvent};
};

// Parameters lose their own names and are numbered by position: two values arrive as "v1" and
// "v2". Reordering or inserting one in an event changes what the later numbers mean to whoever
// reads the data.
void Send(std::string_view eventName, const EventParams& ps) {
    TextPairs numbered;
    for (const EventParam& param : ps)
        numbered.emplace_back("v" + std::to_string(numbered.size() + 1), param.text());
    AnalyticsService::Get().LogEvent(eventName, numbered);
}

void SetUserProperties() {
    if (!AnalyticsHelper::HasConsent()) return;
    // Fetched before the wait and copied into the callback. The prefix is read inside the callback
    // instead, so one set during the wait still counts.
    const std::string attributionId = AttributionSdk::InstallId();
    Debugger::Log("AnalyticsHelper attribution id : " + attributionId);

    WhenBackendIsReady("the user's properties", [attributionId] {
        const std::string& prefix = State<Forwarding>().prefix;
        AnalyticsService::Get().SetUserId(Profile::ADID());
        // The prefix is put at the end despite its name: version "1.4" with prefix "_t" becomes
        // "1.4_t".
        AnalyticsHelper::SetUserProperty("iv", Profile::InstallVersion() + prefix);
        AnalyticsHelper::SetUserProperty("v", NativeInterface::GetBundleVersion() + prefix);
        AnalyticsHelper::SetUserProperty("af_id", attributionId);
        Debugger::Log("AnalyticsHelper has set the user's properties");
    });
}

void StartSession() {
    Debugger::Log("AnalyticsHelper.onStartSession");
    SessionCounter::Begin();
}

void EndSession() {
    Debugger::Log("AnalyticsHelper.onEndSession");
    const float dailyTime = Profile::DailySessionTime();
    SessionCounter::End();
    // Sent as v1 to v4: session seconds, seconds today, megabytes in use and mean frame rate. The
    // order must stay as it is.
    AnalyticsHelper::logEvent("session",
                              {Profile::ElapseTime(), dailyTime, Profile::UsedMemory(), Profile::FPS()});
}

}  // namespace

void AnalyticsHelper::Describe(TypeInfo& type) {
    type.Static("startStageEvent", &startStageEvent)
        .Static("StageName", &StageName)
        .Static("SetPrefix", &SetPrefix)
        .Static("HasConsent", &HasConsent)
        .Static("SetUserProperty", &SetUserProperty)
        .Static(
            "logEvent", +[](std::string_view name) { logEvent(name); });
}

bool AnalyticsHelper::HasConsent() {
    const bool allowed = Platform::ConsentAllows();
    if (!allowed) Debugger::Log("AnalyticsHelper is off for a user in the EU who has not consented");
    return allowed;
}

void AnalyticsHelper::logEvent(std::string_view eventName, const EventParams& ps) {
    if (!HasConsent()) return;
    // Dots become underscores, so "stage.clear" is sent as "stage_clear".
    const std::string name = ReplaceAll(eventName, ".", "_");
    if (Platform::CheckAndFixedBackend()) {
        Send(name, ps);
    } else {
        Debugger::LogError("AnalyticsHelper cannot use the back-end and drops " + name);
    }
    // Runs for dropped events too, so this line in the log does not prove that the event was sent.
    // Without consent it is not reached.
    Debugger::Log(DescribeEvent("AnalyticsHelper.logEvent:", name, ps));
}

// Name and parameters are taken by value, since they must last through the waits.
Routine AnalyticsHelper::CoLogEventWhenReady(std::string eventName, EventParams ps) {
    co_await Seconds{1};
    // One second has passed already, and the loop adds at most nine, for waited 1 to 9. The whole
    // wait is thus about ten seconds, and at least one even when the back-end is ready.
    for (int waited = 1; waited < kMaxWaitSeconds && !Platform::FinishedCheckBackend(); ++waited) {
        Debugger::Log("AnalyticsHelper waits for the back-end with " + eventName);
        co_await Seconds{1};
    }
    if (Platform::CheckAndFixedBackend()) {
        logEvent(eventName, ps);
    } else {
        Debugger::Log("AnalyticsHelper gives up on the back-end and drops " + eventName);
    }
}

// Stores the event and sends it when the quit functions are raised. Consent and the back-end are
// tested then, not now, while the parameters keep the values given here.
void AnalyticsHelper::logApplicationQuitEvent(std::string eventName, EventParams ps) {
    quitFunctions().Add(Owner::Nobody(),
                        [name = std::move(eventName), ps = std::move(ps)] { logEvent(name, ps); });
}

Event<>& AnalyticsHelper::quitFunctions() { return State<Forwarding>().quitFunctions; }

void AnalyticsHelper::SetUserProperty(std::string name, std::string value) {
    if (HasConsent()) AnalyticsService::Get().SetUserProperty(std::move(name), std::move(value));
}

// This and the next two methods build the same parameters and differ in the event name alone.
void AnalyticsHelper::logItemUse(std::string_view item, int count, int total, std::string_view where,
                                 float unitPrice) {
    logEvent(kItemUseEvent, ItemParams(item, count, total, where, unitPrice));
}

void AnalyticsHelper::logItemBuy(std::string_view item, int count, int total, std::string_view where,
                                 float unitPrice) {
    logEvent(kItemBuyEvent, ItemParams(item, count, total, where, unitPrice));
}

void AnalyticsHelper::logItemEarn(std::string_view item, int count, int total, std::string_view where,
                                  float unitPrice) {
    logEvent(kItemEarnEvent, ItemParams(item, count, total, where, unitPrice));
}

void AnalyticsHelper::startStageEvent(const std::string& stage) { State<Forwarding>().stage.Start(stage); }

void AnalyticsHelper::endStageEvent(bool state, int starCount) {
    State<Forwarding>().stage.End(state, starCount);
}

std::string AnalyticsHelper::StageName() { return State<Forwarding>().stage.stageName(); }

void AnalyticsHelper::SetPrefix(std::string prefix) { State<Forwarding>().prefix = std::move(prefix); }

void AnalyticsHelper::Start() {
    Debugger::Log("AnalyticsHelper.Start");
    SetUserProperties();
    StartSession();
}

// Ending the session here closes what Start or the last resume opened. The running stage is parked
// first, before the session event goes out.
void AnalyticsHelper::OnApplicationPause(bool paused) {
    if (paused) {
        State<Forwarding>().stage.Park();
        EndSession();
    } else {
        StartSession();
    }
}

void AnalyticsHelper::OnApplicationQuit() {
    // Raised first, because these functions may still log events and need the back-end before it
    // is disposed of below.
    quitFunctions().Raise();
    // A back-end that cannot be used has nothing to unsubscribe from or dispose of, but the quit
    // functions have run by then.
    if (!Platform::CheckAndFixedBackend()) return;
    Platform::UnsubscribePushToken();
    MobileBackend::Get().Dispose();
}

}  // namespace pinloop

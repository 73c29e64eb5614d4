/*
 * Follows events from the helpers that log them to the places they end up: the analytics,
 * attribution and business journals, and the collector's web requests. In the analytics journal a
 * line is the event's name with its values numbered from v1. Whether an event gets there depends
 * on the back-end being ready and, in the EU, on consent. Collector lines that cannot be sent wait
 * in a queue in Prefs until the device is online.
 */
#include "engine/runtime/time.h"
#include "foundation/tasks/task_manager.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/events/analytics_event.h"
#include "platform/events/analytics_helper.h"
#include "platform/events/business_analytics.h"
#include "platform/events/collector_request.h"
#include "platform/events/velta_helper.h"
#include "platform/events/velta_light.h"
#include "platform/online_test.h"
#include "platform/push/push.h"
#include "services/analytics/analytics_service.h"
#include "support/loopback_server.h"
#include "ui/ui_events.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class EventLogTest : public OnlineTest {
protected:
    // Moves the install date back instead of the clock forward, so session times and daily
    // counters stay untouched.
    static void GoToDayAfterInstall(int days) {
        Profile::SetInstallTime(Time::LocalNow() - std::chrono::days(days));
    }

    std::vector<std::string> BusinessEvents() const {
        return JournalLines(dataFolder() / "business_events.jsonl");
    }
};

TEST_F(EventLogTest, NamesLoseTheirDotsAndParametersAreNumbered) {
    Boot();
    // A null value keeps its place as an empty v2, so the values after it do not move up.
    VELTAHelper::logEvent("Test.Full", {"text", nullptr, -3, 0.5f});
    VELTALight::logEvent("Test.Light");
    UiEvents::Get().LogEvent("Test.Ui", {"1.5", ""});
    // Comes out under another name, Tillbox_Buy, with "initial" inserted as v4 ahead of the given
    // source and price.
    VELTAHelper::logItemBuy("coin", 100, 350, "iap", 0.99f);
    // Logged right before the end of the run, so it must reach the journal without waiting for
    // later frames.
    AnalyticsHelper::logApplicationQuitEvent("Test.Quit", {1});
    Quit();

    EXPECT_THAT(Events("Test"), ElementsAre("Test_Full v1=text v2= v3=-3 v4=0.5", "Test_Light",
                                            "Test_Ui v1=1.5 v2=", "Test_Quit v1=1"));
    EXPECT_THAT(Events("Tillbox"),
                ElementsAre("Tillbox_Buy v1=coin v2=100 v3=350 v4=initial v5=iap v6=0.99"));
}

TEST_F(EventLogTest, OnlyTheWaitingFormsSurviveASlowBackend) {
    // For three seconds the back-end is not ready. An event from AnalyticsHelper::logEvent is
    // dropped in that time, while the other two calls hold theirs back until it is.
    settings["standIn.latencySeconds"] = 3.0;
    Boot();
    AnalyticsHelper::logEvent("test_lost");
    AnalyticsEvent::LogEvent("test_bare");
    TaskManager::StartRoutine(AnalyticsHelper::CoLogEventWhenReady("test_patient", {1}));
    Advance(5);
    EXPECT_THAT(Events("test"), testing::UnorderedElementsAre("test_bare", "test_patient v1=1"));
}

TEST_F(EventLogTest, StagesReportTheirEndOrTheirInterruption) {
    Boot();
    // Ending a stage that was never started only logs a warning and reports nothing.
    VELTAHelper::endStageEvent(true, 3, 0);
    EXPECT_EQ(Logged("First,_call_startStageEvent_"), 1);

    VELTAHelper::startStageEvent("A");
    Advance(12.5f);
    // Leaving the game stores the running stage, and that is all that survives the crash. It is
    // reported later with -1 as its result and about 12.5 seconds of play.
    LeaveAndReturn();
    CrashAndRestart();
    Settle();
    VELTAHelper::startStageEvent("B");
    // The stored record is gone by the time B runs, so A cannot be reported twice.
    EXPECT_FALSE(Prefs::HasKey("VELTA.cielp"));
    Advance(4.5f);
    LeaveAndReturn();
    // A lost stage reports -1 as v4 in place of the 3 passed here, while a cleared one, like C,
    // reports its value.
    VELTAHelper::endStageEvent(false, 3, 0);
    VELTAHelper::startStageEvent("C");
    VELTAHelper::endStageEvent(true, 2, 0.25f);

    EXPECT_THAT(Events("clearinfo"),
                ElementsAre(MatchesRegex("clearinfo v1=-1 v2=12\\.[45][0-9]* v3=A v4=-1"),
                            MatchesRegex("clearinfo v1=0 v2=4\\.[45][0-9]* v3=B v4=-1 v5=0"),
                            "clearinfo v1=1 v2=0 v3=C v4=2 v5=0.25"));
    EXPECT_EQ(VELTAHelper::StageName(), "");
}

TEST_F(EventLogTest, EachSessionCountsOnce) {
    Boot();
    Advance(9.5f);
    // This long absence begins a second session. Its 100 seconds are not play time, so the total
    // stays near 15.
    LeaveAndReturn(100);
    Advance(5);
    Sheet::ShowMessage({.title = "Away"});
    Step(2);
    Restart();

    EXPECT_EQ(Profile::AccumSessionCount(), 2);
    EXPECT_EQ(Profile::DailySessionCount(), 2);
    EXPECT_NEAR(Profile::AccumSessionTime(), 15, 0.2);
    EXPECT_EQ(Events("session").size(), 2u);
}

TEST_F(EventLogTest, TheUserIsDescribedOnceTheBackendIsReady) {
    Boot([] {
        Prefs::SetString("InstallVersion", "0.9");
        // Set before the back-end is ready, so the suffix is already part of both versions when
        // the user is described.
        AnalyticsHelper::SetPrefix(".A");
    });
    const LocalAnalyticsService::User expected{Profile::ADID(),
                                               {{"iv", "0.9.A"},
                                                {"v", std::string(Application::Version()) + ".A"},
                                                {"af_id", AttributionSdk::InstallId()},
                                                {"c", "organic"}}};
    EXPECT_EQ(State<LocalAnalyticsService>().user(), expected);
}

TEST_F(EventLogTest, RetentionIsReportedOnceAndOnlyOnTheDay) {
    Boot();
    // Only days on the list are reported, and only on the day itself, so 8 does not make up for 7.
    // The second 7 shows that the report is remembered.
    for (const int day : {0, 3, 7, 7, 8}) {
        GoToDayAfterInstall(day);
        AnalyticsEvent::RetentionEvent({2, 7});
    }
    EXPECT_THAT(Events("fb_"), ElementsAre("fb_d7"));
    EXPECT_THAT(AttributionEvents("ap_"), ElementsAre("ap_d7 ap_d7=1"));
}

TEST_F(EventLogTest, NothingLeavesTheEuBeforeConsent) {
    const auto useEverything = [this] {
        // The gate has to hold by itself, whatever the service was told.
        AnalyticsService::Get().SetCollectionEnabled(true);
        // Three different ways of logging, each of which has to ask for consent by itself.
        VELTAHelper::logEvent("test_full");
        VELTALight::logEvent("test_light");
        AnalyticsEvent::LogEvent("test_bare");
        GoToDayAfterInstall(2);
        AnalyticsEvent::RetentionEvent({2});
        AttributionSdk::TrackEvent("impression", {});
        BusinessAnalytics::Initialize();
        BusinessAnalytics::Report(AdEvent{AdEvent::Action::Click, AdEvent::Kind::Banner, "net", "zone"});
        Push::SetEnable(true);
        LeaveAndReturn();
        Advance(2);
    };
    config.device.country = "FR";
    Boot();
    useEverything();
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_THAT(AttributionEvents(), IsEmpty());
    EXPECT_THAT(BusinessEvents(), IsEmpty());
    EXPECT_EQ(State<LocalAnalyticsService>().user(), LocalAnalyticsService::User{});

    // The same calls are repeated after consent and a restart. Without this second half, the empty
    // journals above could also mean that nothing was ever logged.
    Platform::SetIsTOSAgreed(true);
    Restart();
    Settle();
    useEverything();
    EXPECT_EQ(Events("test").size(), 3u);
    EXPECT_THAT(Events("fb_"), ElementsAre("fb_d2"));
    EXPECT_THAT(AttributionEvents("impression"), ElementsAre("impression"));
    EXPECT_THAT(BusinessEvents(),
                ElementsAre("session_start", "ad action=click kind=banner network=net placement=zone"));
}

TEST_F(EventLogTest, TheCollectorQueueIsBoundedAndDrainsWhenOnline) {
    const LoopbackServer server([](const std::string&) { return LoopbackServer::Reply{}; });
    settings[CollectorRequest::kUrlSetting] = server.url() + "/";
    // Offline, so each line goes into the queue instead of out.
    settings["device.online"] = false;
    Boot();
    for (int i = 0; i < 120; ++i) {
        // The queue is one text with "|" between its entries, so the "|" in the event name has to
        // be escaped or it would split its entry in two.
        TaskManager::StartRoutine(
            VELTAHelper::SendLog("", CollectorRequest::EventPart("a|b", {i, "x y"}), true));
    }
    // A full queue refuses new lines and keeps the old ones: 0 to 99 stay, and the last 20 of the
    // 120 are lost.
    EXPECT_EQ(Split(Prefs::GetString("VELTALogQueue"), '|').size(), 100u);

    Settings::Set("device.online", true);
    TaskManager::StartRoutine(VELTAHelper::SendLogQueue());
    Advance(2);
    ASSERT_TRUE(PumpUntil([&] { return !server.requests().empty(); }));
    // Entry 0 has been sent and entry 1 is next, so the queue is emptied from the front, one line
    // at a time.
    EXPECT_EQ(VELTAHelper::PopLogQueue(), "&e=a%7cb&v1=1&v2=x+y");
    VELTALight::SendLog(server.url() + "/", "&e=light");
    ASSERT_TRUE(PumpUntil([&] { return server.requests().size() == 2; }));

    // The part both senders put in front. The queued line carries three more fields after it,
    // which the light sender leaves out.
    const std::string identity =
        "/log\\.xlg\\?a=pinloop&u=[^&]+&aid=[^&]+&v=[0-9.]+&f=2&s=GoogleStore&o=[^&]+&d=[^&]+&it=[^&]+&iv=[0-"
        "9.]+";
    // The minute is fixed by the test clock, and only the seconds may vary.
    const std::string time = "&ts=2025-03-12\\+10%3a00%3a..\\+GMT";
    EXPECT_THAT(
        server.requests(),
        ElementsAre(MatchesRegex(identity + "&ar=&afid=[0-9a-f]+&c=none&e=a%7cb&v1=0&v2=x\\+y" + time),
                    MatchesRegex(identity + "&e=light" + time)));
}

}  // namespace
}  // namespace pinloop

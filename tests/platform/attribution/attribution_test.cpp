/*
 * Checks what the attribution code takes in and sends out: campaign data, tracked events, invite
 * links and cross-promotion reports. Incoming data is sent as a message to the callbacks object in
 * the scene, and the outcome is read from AttributionManager and the analytics user. Outgoing
 * events are read from the recorded attribution events, or from a loopback server for the reports.
 * Consent and settings take part at start, so several cases boot twice or fill in values before
 * Boot.
 */
#include "platform/attribution/attribution_callbacks.h"
#include "platform/attribution/attribution_custom_sender.h"
#include "platform/attribution/attribution_manager.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/online_test.h"
#include "services/analytics/analytics_service.h"
#include "services/attribution/attribution_service.h"
#include "support/loopback_server.h"

namespace pinloop {
namespace {

using testing::ElementsAre;

class AttributionTest : public OnlineTest {
protected:
    // Finds the object by name on each call, so it still works after a restart has rebuilt the
    // scene.
    static SceneObject& Callbacks() { return Object(AttributionCallbacks::kObjectName); }
};

TEST_F(AttributionTest, OnlySoundConversionDataNamesTheCampaign) {
    settings["standIn.attributionCampaign"] = "spring";
    Boot();
    // State carries over from row to row. The first four messages are broken or incomplete and
    // must leave "spring" in place, so they have to come before the two that change it. The status
    // is compared with its case: "organic" in small letters still takes the campaign "exact",
    // while "Organic" ignores "x".
    const TextPairs cases{{"[", "spring"},
                          {"[]", "spring"},
                          {R"({"campaign": "x"})", "spring"},
                          {R"({"af_status": "Non-organic"})", "spring"},
                          {R"({"af_status": "organic", "campaign": "exact", "first": true})", "exact"},
                          {R"({"af_status": "Organic", "campaign": "x"})", "organic"}};
    for (const auto& [json, campaign] : cases) {
        Callbacks().SendMessage(AttributionService::kConversionDataMessage, json);
        EXPECT_EQ(AttributionManager::CampaignName(), campaign) << json;
        EXPECT_EQ(State<LocalAnalyticsService>().user().properties["c"], campaign) << json;
    }
}

TEST_F(AttributionTest, TrackingFollowsConsent) {
    Boot();
    // The argument works the opposite way from what the name suggests: true stops tracking and
    // false resumes it. An event sent while it is stopped is dropped, not queued.
    Context::AttributionHelper()->TrackingONOFF(true);
    AttributionSdk::TrackEvent("test_off", {});
    Context::AttributionHelper()->TrackingONOFF(false);
    AttributionSdk::TrackEvent("test_on", {});
    EXPECT_THAT(AttributionEvents("test"), ElementsAre("test_on"));
    EXPECT_EQ(AttributionEvents("launch").size(), 1u);
}

TEST_F(AttributionTest, AnEuUserWhoAgreesIsTrackedFromTheNextStart) {
    config.device.country = "DE";
    Boot();
    // Agreeing stores the consent but does not start attribution in the running game. The helper
    // appears, and the launch is reported, after the next Boot.
    Platform::SetIsTOSAgreed(true);
    AttributionSdk::TrackEvent("test_agreed", {});
    Settle();
    EXPECT_FALSE(Context::AttributionHelper());
    EXPECT_THAT(AttributionEvents(), testing::IsEmpty());

    Boot();
    EXPECT_TRUE(Context::AttributionHelper());
    EXPECT_EQ(AttributionEvents("launch").size(), 1u);
}

TEST_F(AttributionTest, TheInviteResourceGivesALinkAndABrokenOneIsSurvived) {
    const TempFolder resources;
    config.resourceFolders.push_back(resources.path());
    // Fetches the component anew each time, because the one from before the restart must not be
    // used after it.
    const auto link = [] { return Callbacks().GetComponent<AttributionCallbacks>()->inviteLink(); };

    ASSERT_FALSE(WriteFile(resources.path() / "invite.json", R"({"key": "AbCd"})"));
    Boot();
    EXPECT_THAT(link(), testing::MatchesRegex(".*/AbCd\\?.*&channel=Visit"));

    // An empty list is valid JSON but not an object. The link becomes empty, one line is logged,
    // and the rest of attribution still comes up.
    ASSERT_FALSE(WriteFile(resources.path() / "invite.json", "[]"));
    Restart();
    Settle();
    EXPECT_EQ(link(), "");
    EXPECT_EQ(Logged("\"invite\" is not a JSON object"), 1);
    EXPECT_EQ(AttributionManager::CampaignName(), "organic");
}

TEST_F(AttributionTest, CrossPromotionReportsNeedEveryKey) {
    const LoopbackServer server([](const std::string&) { return LoopbackServer::Reply{}; });
    settings["host.attributionClicks"] = server.url() + "/click/";
    settings["host.attributionImpressions"] = server.url() + "/seen/";
    // The device id has to be stored before the services start, so that the reports below carry
    // the known value "device".
    Boot([] { Prefs::SetString("DeviceUniqueId", "device"); });
    const auto report = [](const char* appId) -> TextPairs {
        return {{"appid", appId}, {"af_siteid", "s"}, {"af_ad", "a b"}, {"af_cost_value", "1"}, {"c", "c"}};
    };
    // Lacks all keys but one and must not be sent. It goes first, so a request made for it by
    // mistake would show up in the exact list below.
    AttributionCustomSender::SendCPClickEvent({{"appid", "incomplete"}});
    AttributionCustomSender::SendCPClickEvent(report("123"));
    AttributionCustomSender::SendCPImpressionEvent(report("com.other"));
    ASSERT_TRUE(PumpUntil([&] { return server.requests().size() >= 2; }));

    const std::string rest =
        "=device&af_siteid=s&af_ad=a+b&af_cost_value=1&c=c&pid=zentro&af_cost_model=CPI&af_cost_currency=USD";
    // The order is left open because the two requests run independently. The app id 123 arrives as
    // id123, com.other arrives unchanged, and the space in "a b" becomes a plus sign.
    EXPECT_THAT(server.requests(), testing::UnorderedElementsAre("/click/id123?&advertising_id" + rest,
                                                                 "/seen/com.other?&idfa" + rest));
}

}  // namespace
}  // namespace pinloop

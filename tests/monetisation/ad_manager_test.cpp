/*
 * Runs the ad manager against a local ad network whose videos and interstitials are sheets with
 * buttons to tap. A test usually boots, picks what to load with Run, asks for an ad, lets game
 * time pass and closes the sheet with Leave. Answers gather in results through Note, and what was
 * reported is read from the journals. Time moves only when a test advances it, so waiting periods
 * are checked by asking shortly before and shortly after they end.
 */
#include "monetisation/ads/ad_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/rect_transform.h"
#include "engine/runtime/state.h"
#include "engine/scene/engine_scenes.h"
#include "engine/scene/world.h"
#include "monetisation/monetisation_test.h"
#include "monetisation/store/tillbox.h"
#include "platform/core/platform_context.h"
#include "platform/native/native_interface.h"
#include "services/ads/local_ad_network.h"
#include "ui/layout/member.h"
#include "ui/ui_ads.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Has to equal the interval of the zones that the fixture writes, because the tests count their
// seconds against it.
constexpr float kZoneInterval = 30;

// The popup test needs a real screen and popup to move between, but nothing in them.
class BlankScreen final : public Component, public IGameScene {
    void DoDataExchange() override {}
    void OnEnterScene(const Any&) override {}
    void OnLeaveScene() override {}
};

class BlankPopup final : public Component, public IPopupWnd {
    void DoDataExchange() override {}
    void OnEnterPopup(const Any&) override {}
    void OnLeavePopup() override {}
};

class AdManagerTest : public MonetisationTest {
protected:
    AdManagerTest() {
        ReplaceResource("InterstitialZone.json", R"([{"Name": "Popup", "When": "OUT", "Interval": 30},
                                                     {"Name": "resume", "When": "IN", "Interval": 30}])");
    }

    static AdManager& Ads() { return *Context::AdManager(); }
    static const LocalAdNetwork::Record& Network() { return State<LocalAdNetwork>().record(); }
    static bool InterstitialIsDue() { return UiAds::Get().IsPossibleToShowInterstitial("Popup", false); }
    static bool BannerIsUp() { return World::Find(LocalAdNetwork::kBannerStrip) != nullptr; }

    // Appends instead of overwriting, so that results shows the order of the answers and also a
    // missing or a doubled one.
    AdCallback Note() {
        return [this](bool result) { results.push_back(result); };
    }
    void Run(int mode) {
        Ads().Run(mode);
        Settle();
    }
    // Settling matters as much as the tap: answers are expected in results only after that half
    // second.
    void Leave(const char* button = LocalAdNetwork::kCloseButton) {
        Tap(button);
        Settle();
    }

    std::vector<bool> results;
};

TEST_F(AdManagerTest, AVideoPaysOnlyWhenWatchedToTheEnd) {
    Boot();
    Run(AdManagerMode::Video);
    Ads().ShowVideo("rewardad", Note());
    // Two seconds are too few to see the video out and six are enough, so the first closing
    // answers false and the second true.
    Advance(2);
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_TRUE(Audio::Paused());
    EXPECT_EQ(Context::ZTPlatform()->recoverPoint, "rewardvideoads");
    SaveScreenshot("video_sheet");
    Leave();
    EXPECT_THAT(results, ElementsAre(false));

    Ads().ShowVideo("PlayScene", Note());
    Advance(6);
    SaveScreenshot("video_sheet_ended");
    Leave();
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_FALSE(Audio::Paused());
    EXPECT_FALSE(Context::ZTPlatform()->recoverPoint);
    // The video that was closed early counts as an impression too.
    EXPECT_EQ(Ads().ImpressionCount(), 2);
    // A delay event ends in a measured time, so only its beginning can be compared.
    EXPECT_THAT(
        Events("impression"),
        ElementsAre("chance|rewardad|LocalAdapter|VIDEO", StartsWith("delay|rewardad|LocalAdapter|VIDEO|0"),
                    "fail|rewardad|LocalAdapter|VIDEO", "chance|PlayScene|LocalAdapter|VIDEO",
                    StartsWith("delay|"), "success|PlayScene|LocalAdapter|VIDEO"));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(AdManagerTest, ASecondRequestDuringAVideoIsRefusedAndTheFirstStillAnswered) {
    settings["standIn.latencySeconds"] = 0.0;
    Boot();
    Ads().ShowVideo("rewardad", Note());
    Ads().ShowVideo("rewardad", Note());
    Advance(6);
    // The refused request must not clear the mark that the running video still needs.
    EXPECT_EQ(Context::ZTPlatform()->recoverPoint, "rewardvideoads");
    PressBack();
    Settle();
    // The refusal is answered first, while the video plays, and the true one follows when the back
    // button closes it.
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(AdManagerTest, VideosAndInterstitialsAreAskedForAgainAfterAFailedLoad) {
    settings["standIn.ads"] = std::string("fail");
    Boot();
    Run(AdManagerMode::All);
    Settings::Set("standIn.ads", std::string("ok"));
    // Run has already let half a second pass, so the checks fall 28.5 and 31.5 seconds after the
    // failed load was asked for, one on each side of the retry.
    Advance(28);
    EXPECT_FALSE(Ads().IsPossibleToShowVideo());
    EXPECT_FALSE(InterstitialIsDue());
    Advance(3);
    EXPECT_TRUE(Ads().IsPossibleToShowVideo());
    EXPECT_TRUE(InterstitialIsDue());

    // By now the network works again, but the banner does not come back by itself as the others
    // do. It waits for BannerReload.
    EXPECT_FALSE(BannerIsUp());
    Ads().BannerReload();
    Settle();
    EXPECT_TRUE(BannerIsUp());
}

TEST_F(AdManagerTest, TheVideoOnlyModeLoadsNothingElseAndStopKeepsVideos) {
    Boot();
    Run(AdManagerMode::Video);
    Run(AdManagerMode::All);
    // The second Run changes nothing while the manager is running in the video mode, so there is
    // still one request and no interstitial.
    EXPECT_EQ(Network().requestCount, 1);
    EXPECT_FALSE(InterstitialIsDue());
    Ads().Stop();
    EXPECT_TRUE(Ads().IsPossibleToShowVideo());

    // For a player of this level Run does not start the manager at all, whatever the mode.
    Profile::SetUserLv(Profile::BIG_MOUTH);
    Run(AdManagerMode::All);
    EXPECT_FALSE(Ads().Running());
}

TEST_F(AdManagerTest, AnInterstitialTellsOfAClickAndWaitsOutItsInterval) {
    Boot();
    Run(AdManagerMode::Interstitial);
    std::string events;
    Ads().OnPrevShow.Add(Ads(), [&](AdType) { events += "before "; });
    Ads().OnShown.Add(Ads(), [&](AdType) { events += "shown "; });
    Ads().OnClosed.Add(Ads(), [&](AdType) { events += "closed"; });

    UiAds::Get().ShowInterstitial("Popup", false, Note());
    Settle();
    SaveScreenshot("interstitial_sheet");
    // Leaving through the advertiser's button is what makes the answer true. The close button
    // further down gives false.
    Leave(LocalAdNetwork::kVisitButton);
    EXPECT_EQ(events, "before shown closed");
    EXPECT_THAT(Events("af_ad_clicked", "attribution.jsonl"), ElementsAre("interstitial|LocalAdapter|Popup"));

    // Leave has used half a second, so the interstitial is refused about 29.5 seconds after the
    // tap and due about 30.5 seconds after it, around the zone's 30.
    Advance(kZoneInterval - 1);
    EXPECT_FALSE(InterstitialIsDue());
    Advance(1);
    Ads().ShowInterstitial("Popup", false, Note());
    Settle();
    Leave();
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_EQ(OpenSheet(), "");
    EXPECT_FALSE(Audio::Paused());
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(AdManagerTest, SkipsPurchasesAndVideosHoldInterstitialsBack) {
    Boot();
    Run(AdManagerMode::All);
    Ads().SkipInterstitialOnce();
    // Asking uses up the skip, so the same question gets a different answer the second time. Do
    // not add a call of InterstitialIsDue between these two.
    EXPECT_FALSE(InterstitialIsDue());
    EXPECT_TRUE(InterstitialIsDue());

    Settings::Set("standIn.purchases", std::string("cancel"));
    Tillbox::AskForBuy("coin_small", true, nullptr);
    // Even a cancelled purchase holds interstitials back, for a time that ends between 49 and 51
    // seconds after it was asked for.
    Advance(49);
    EXPECT_FALSE(InterstitialIsDue());
    Advance(2);
    EXPECT_TRUE(InterstitialIsDue());

    Settings::Set("standIn.ads", std::string("cancel"));
    Ads().ShowVideo("rewardad", Note());
    Settle();
    EXPECT_THAT(results, ElementsAre(false));
    // A video that was cancelled and paid nothing has the same effect.
    EXPECT_FALSE(InterstitialIsDue());
}

TEST_F(AdManagerTest, AReturnToTheAppShowsAnInterstitialUnlessTheGameSentThePlayerAway) {
    Boot();
    Run(AdManagerMode::Interstitial);
    // The mark covers one return only: the first shows nothing, and the second, without a new
    // mark, shows the interstitial.
    Platform::SetRecoverPoint("support");
    LeaveAndReturn();
    Settle();
    EXPECT_EQ(OpenSheet(), "");

    LeaveAndReturn();
    Settle();
    ASSERT_EQ(OpenSheet(), LocalAdNetwork::kInterstitialSheet);
    // The zone's interval runs out twice while the sheet is open. Closing it must still not count
    // as a return that brings up the next one.
    Advance(2 * kZoneInterval);
    Leave();
    EXPECT_EQ(OpenSheet(), "");
}

TEST_F(AdManagerTest, APopupsInterstitialLocksTheSceneUntilItCloses) {
    Boot();
    EngineScenes::Register("Main", [] {
        Member::AddRoots();
        Member::Add<BlankScreen>("Screen");
        Member::Add<BlankPopup>("Popup");
    });
    EngineScenes::Load("Main");
    Run(AdManagerMode::Interstitial);
    Scene::ChangeTo("Screen");
    Advance(2);
    bool closed = false;
    Scene::ShowPopup("Popup", {}, [&](const Any&) { closed = true; });
    Settle();
    // Closing the popup matches the zone "Popup" with "OUT". The scene stays locked and the
    // popup's own callback waits until the interstitial is gone.
    Scene::ClosePopup("Popup");
    Settle();
    EXPECT_TRUE(Scene::IsLocked());
    EXPECT_FALSE(closed);
    Leave();
    EXPECT_FALSE(Scene::IsLocked());
    EXPECT_TRUE(closed);
}

TEST_F(AdManagerTest, StoppingInTheMiddleOfAnInterstitialStillAnswersItsCaller) {
    Boot();
    Run(AdManagerMode::Interstitial);
    Ads().ShowInterstitial("Popup", false, Note());
    // Stops before the sheet has had time to settle. The interstitial still has to be closed by
    // hand, answer once and give the sound back.
    Ads().Stop();
    Settle();
    Leave();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(Audio::Paused());
}

TEST_F(AdManagerTest, TheBannerSitsAtTheBottomOfTheRunningGame) {
    Boot();
    Run(AdManagerMode::Banner);
    // Unlike a video, a banner leaves the game running.
    EXPECT_FALSE(Application::IsPaused());
    const Rect strip = Object("btnBanner").GetComponent<RectTransform>()->worldRect();
    // The origin is the bottom left corner of the screen, and half a unit of rounding is allowed.
    EXPECT_THAT(strip.min, IsNear(Vec2(0, 0), 0.5f));
    EXPECT_THAT(
        strip.max,
        IsNear(Vec2(screenSize.x, NativeInterface::GetBannerHeightInPixel(AdSize::SmartBanner)), 0.5f));
    SaveScreenshot("banner");

    Tap(strip.center());
    Settle();
    EXPECT_EQ(Context::ZTPlatform()->recoverPoint, "click");
    SaveScreenshot("advertiser_sheet");
    Leave();
    EXPECT_THAT(Events("impression"),
                ElementsAre("delay|banner|LocalAdapter|BANNER|0", "success|banner|LocalAdapter|BANNER"));

    Ads().HideBanner();
    // A hidden or stopped banner is gone only after a step, whereas ShowBanner puts it up at once.
    Step();
    EXPECT_FALSE(BannerIsUp());
    Ads().ShowBanner();
    EXPECT_TRUE(BannerIsUp());
    Ads().Stop();
    Step();
    EXPECT_FALSE(BannerIsUp());
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(AdManagerTest, RequestsAreNotPersonalisedInTheEuWithoutConsent) {
    const struct {
        const char* country;
        bool agreed;
        const char* npa;
    } cases[] = {{"US", false, "0"}, {"DE", false, "1"}, {"DE", true, "0"}};
    for (const auto& row : cases) {
        config.device.country = row.country;
        // Captures the row by value, because the function is kept and runs inside Reboot. The
        // consent must be set there, before the ad manager wakes and sends the request that is
        // checked.
        beforeModule = [row] { Platform::SetIsTargetingAdsAgreed(row.agreed); };
        Reboot();
        EXPECT_EQ(Network().lastRequest.value().extras.at("npa"), row.npa) << row.country;
    }
}

TEST_F(AdManagerTest, AnEuUserWhoHasNotAgreedIsReportedToNobody) {
    config.device.country = "DE";
    Boot();
    Ads().ShowVideo("rewardad", Note());
    Advance(6);
    Leave();
    Tillbox::AskForBuy("coin_small", true, nullptr);
    Settle();
    Leave("btnSheetBuy");

    // The refusal concerns reports alone: the video still pays and the purchase still goes
    // through.
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_TRUE(Tillbox::IsRich());
    for (const char* journal : {"analytics.jsonl", "attribution.jsonl", "business_events.jsonl"}) {
        // A journal that was never created counts as empty.
        EXPECT_EQ(ReadFile(dataFolder() / journal).value_or(""), "") << journal;
    }
}

TEST_F(AdManagerTest, AnAdapterOfItsOwnCanShowFromItsLoadCallback) {
    Boot();
    const auto interstitial = Interstitial::Create("other", "unit", {"none"});
    bool shown = false;
    interstitial->Load([&](bool loaded) {
        // Closing the ad loads the next one, which may call this again. The exchange lets only the
        // first successful load show, or each closing would open another sheet.
        if (loaded && !std::exchange(shown, true)) interstitial->Show("test", nullptr, Note());
    });
    Settle();
    EXPECT_FALSE(interstitial->IsLoaded());
    Leave();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_TRUE(interstitial->IsLoaded());
}

// Both adapters draw on the same local network, so the video shown by the other one is missing
// when the manager asks.
TEST_F(AdManagerTest, AVideoThatAnotherAdapterUsedUpIsAnsweredAndLoadedAgain) {
    Boot();
    const auto other = Video::Create("other", "unit", {"none"});
    other->Load();
    Settle();
    other->Show("test", nullptr);
    Settle();
    other->Destroy();
    Leave();

    Ads().ShowVideo("rewardad", Note());
    Settle();
    // The first request is answered false but starts a new load, which is why the second one opens
    // the sheet.
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(Audio::Paused());
    Ads().ShowVideo("rewardad", Note());
    Settle();
    EXPECT_EQ(OpenSheet(), LocalAdNetwork::kVideoSheet);
}

}  // namespace
}  // namespace pinloop

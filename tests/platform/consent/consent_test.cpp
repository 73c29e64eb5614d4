/*
 * Checks the consent dialogs by country: what must be ticked before the game goes on, and which
 * preferences are stored. BeginIn starts the platform for a country and opens the dialog, taps
 * work its controls by name, and the finished counter shows how often the game was let through.
 * While the dialog is open the scene stays locked. The stored answers decide whether the next
 * start asks again.
 */
#include "engine/scene/world.h"
#include "platform/consent/consent_dialogs.h"
#include "platform/consent/zt_consent.h"
#include "platform/core/platform_fixture.h"
#include "services/stand_in/sheet.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

using testing::ElementsAre;

class ConsentTest : public PlatformFixture {
protected:
    void BeginIn(const std::string& country) {
        StartIn(country);
        Begin();
    }

    // The steps give the dialog time to appear, so that its controls can be tapped. Counting the
    // calls, rather than setting a flag, also catches a callback that runs twice.
    void Begin() {
        ZTConsent::Begin([this] { ++finished; });
        Step(2);
    }

    // Looks at the button's picture alone. That is not the same as whether a tap is accepted, as
    // the EU case shows.
    static bool LooksReady() {
        return Object("btnStartPlaying").GetComponent<canvas::Image>()->picture->name() ==
               "ui/button_primary";
    }

    int finished = 0;
};

TEST_F(ConsentTest, TheWorldDialogHoldsTheGameUntilTheTermsAreTicked) {
    BeginIn("US");
    SaveScreenshot("consent_world");
    Tap("btnStartPlaying");
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(LooksReady());
    EXPECT_TRUE(Scene::IsLocked());

    Tap("toggleTerms");
    EXPECT_TRUE(LooksReady());
    SaveScreenshot("consent_world_ready");
    Tap("btnStartPlaying");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Scene::IsLocked());
    EXPECT_EQ(World::Find("ConsentWorld"), nullptr);
    // This dialog does not ask about ads, so it must not store an answer to that question.
    EXPECT_FALSE(Prefs::HasKey("Targeting_Ads_Agreed"));
    EXPECT_EQ(Logged("VELTALight.logEvent:TOS_Agreed v1:1"), 1);
    EXPECT_EQ(Logged("[ASSERT]"), 0);

    CrashAndRestart();
    ZTConsent::Begin([this] { ++finished; });
    // Checked without a step or a tap: when the terms are already agreed, the callback runs inside
    // Begin itself.
    EXPECT_EQ(finished, 2);
    EXPECT_NE(World::Find("ZTConsent"), nullptr);
}

TEST_F(ConsentTest, AnEUUserCanStartWithoutTargetedAds) {
    BeginIn("DE");
    SaveScreenshot("consent_eu");
    Tap("toggleAds");
    // The ads tick alone does not let the player in; the terms are what counts.
    Tap("btnStartPlaying");
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(Platform::ConsentAllows());

    Tap("toggleTerms");
    EXPECT_TRUE(LooksReady());
    Tap("toggleAds");
    // Unticking ads takes away the ready look, yet the tap below still starts the game. The
    // refusal is stored as "no", so it can be told from a question that was not asked.
    EXPECT_FALSE(LooksReady());
    Tap("btnStartPlaying");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Prefs::GetString("TOS_Agreed"), "yes");
    EXPECT_EQ(Prefs::GetString("Targeting_Ads_Agreed"), "no");
    EXPECT_TRUE(Platform::ConsentAllows());
}

TEST_F(ConsentTest, KoreaNeedsBothTicksAndStoresTheOlderKey) {
    BeginIn("KR");
    SaveScreenshot("consent_kr");
    Tap("toggleTerms");
    Tap("btnStartPlaying");
    EXPECT_EQ(finished, 0);

    Tap("togglePolicy");
    Tap("btnStartPlaying");
    EXPECT_EQ(finished, 1);
    // Korea stores a number under its own key and leaves TOS_Agreed unset, so IsTOSAgreed has to
    // look at the older keys too.
    EXPECT_EQ(Prefs::GetInt("ZT_TermsAgree"), 1);
    EXPECT_FALSE(Prefs::HasKey("TOS_Agreed"));
    EXPECT_TRUE(Platform::IsTOSAgreed());
    EXPECT_EQ(Prefs::GetInt("GDPR_Agreed"), 1);
}

TEST_F(ConsentTest, OnlyYesOrAnOlderKeyCountsAsAgreed) {
    StartIn("US");
    // The text is compared exactly: "YES" in capitals and "1" do not count as agreement.
    for (const char* stored : {"YES", "1", "no"}) {
        Prefs::SetString("TOS_Agreed", stored);
        EXPECT_FALSE(Platform::IsTOSAgreed()) << stored;
    }
    Prefs::SetInt("GDPR_Agreed", 1);
    EXPECT_TRUE(Platform::IsTOSAgreed());
    // Once an older key has counted as agreement, passing false does not take it back, and the
    // stored "no" has become "yes".
    Platform::SetIsTOSAgreed(false);
    EXPECT_TRUE(Platform::IsTOSAgreed());
    EXPECT_EQ(Prefs::GetString("TOS_Agreed"), "yes");
}

TEST_F(ConsentTest, TheAdsDialogStoresEveryChangeAndNothingElse) {
    StartIn("DE");
    Platform::SetIsTOSAgreed(true);
    Platform::SetIsTargetingAdsAgreed(true);
    InitPlatform();
    Advance(2);
    // Drops the events of the start, so that the list at the end holds just what the dialog
    // caused.
    events.clear();

    for (int visit = 1; visit <= 2; ++visit) {
        ZTConsent::ShowOptOutAdsSetting([this] { ++finished; });
        Step(2);
        SaveScreenshot("consent_ads");
        Tap("toggleAds");
        // Read before the save button is tapped: the toggle itself stores the answer. The first
        // visit turns ads off and the second turns them on again.
        EXPECT_EQ(Platform::IsTargetingAdsAgreed(), visit == 2);
        Tap("btnSave");
        EXPECT_EQ(finished, visit);
    }
    EXPECT_THAT(events, ElementsAre("Targeting_Ads_Agreed(0)", "Targeting_Ads_Agreed(1)"));
    EXPECT_FALSE(Scene::IsLocked());
}

TEST_F(ConsentTest, LinksOpenTheHelpSiteOrSayThatThereIsNone) {
    BeginIn("US");
    Tap("linkTerms");
    ASSERT_NE(World::Find("UnavailablePageSheet"), nullptr);
    SaveScreenshot("consent_no_page");

    settings["host.helpSite"] = "https://help.example";
    // The new host is set for a fresh start. The terms were not accepted in the first run, so the
    // dialog opens again.
    Restart();
    Begin();
    for (const char* link : {"linkTerms", "linkPrivacy", "linkPartners"}) Tap(link);
    EXPECT_THAT(backend().openedUrls, ElementsAre("https://help.example/faq/terms_service",
                                                  "https://help.example/faq/terms_private",
                                                  "https://help.example/faq/ad_partners"));
}

TEST_F(ConsentTest, TheKoreanTermsNameThePrivacyPageOnlyWhenThereIsOne) {
    const auto terms = [] {
        return World::Find("ConsentKR_Portrait")->GetComponent<ConsentKR>()->labels.at(0)->text;
    };
    BeginIn("KR");
    // The line says in Korean that the privacy policy has no linked website; with a host it shows
    // the address instead.
    EXPECT_THAT(terms(), testing::HasSubstr("개인정보 처리방침: 연결된 웹사이트 없음\n"));

    settings["host.helpSite"] = "https://help.example";
    Restart();
    Begin();
    EXPECT_THAT(terms(), testing::HasSubstr("개인정보 처리방침: https://help.example/faq/terms_private\n"));
}

TEST_F(ConsentTest, MissingSettingsFailAnAssertionButTheDialogStillWorks) {
    settings["app.companyName"] = "Nobody";
    // Wider than high, so the landscape dialog is built. Its controls have the same names as in
    // the portrait one, so the same taps work.
    screenSize = {960, 540};
    BeginIn("KR");
    // The failed assertion is logged once and does not stop the game, so the player can still get
    // through.
    EXPECT_EQ(Logged("[ASSERT]_ZTConsent_:_Fill_everything!"), 1);
    EXPECT_NE(World::Find("ConsentKR_Landscape"), nullptr);
    for (const char* control : {"toggleTerms", "togglePolicy", "btnStartPlaying"}) Tap(control);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace pinloop

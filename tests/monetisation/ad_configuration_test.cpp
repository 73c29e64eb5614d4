/*
 * Checks where the ad configuration comes from and what is left of it when a source is bad. Its
 * sources are the resource files, which a test can override, and a zone list served remotely,
 * which takes effect one start late. A test therefore puts its files in place first and then calls
 * Boot or Reboot.
 */
#include "monetisation/ads/ad_manager.h"
#include "monetisation/ads/remote_zone_list.h"
#include "monetisation/monetisation_test.h"
#include "services/remote_config/remote_config.h"

namespace pinloop {
namespace {

using testing::IsEmpty;

class AdConfigurationTest : public MonetisationTest {
protected:
    // The value goes into the JSON as it stands, so a text has to bring its own quotes.
    void ServeRemotely(const std::string& value) {
        ASSERT_FALSE(
            WriteFile(dataFolder() / LocalRemoteConfig::kFileName, R"({"adconfig": )" + value + "}"));
    }
    static bool HasZone(std::string_view name) { return AdManager::Config()->IsMatchCondition(name, true); }
};

TEST_F(AdConfigurationTest, TheShippedOneIsValid) {
    Boot();
    EXPECT_EQ(AdManager::Config()->Validate(), "success");
    EXPECT_EQ(AdManager::Config()->GetOrdersByFilter(AdType::VIDEO).value().size(), 1u);
    EXPECT_FALSE(AdManager::Config()->GetOrdersByFilter(AdType::VIDEO, "other"));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(AdConfigurationTest, TheFirstZoneOfThatNameAndDirectionCounts) {
    ReplaceResource("InterstitialZone.json", R"([
        {"Name": "A", "When": "NONE", "Interval": 1}, {"Name": "A", "When": 2, "Interval": 2, "Note": true},
        {"Name": "A", "When": "IN", "Interval": 3}, {"Name": "A", "When": "IN", "Interval": 4}])");
    Boot();
    const Configuration& ads = *AdManager::Config();
    EXPECT_EQ(ads.GetZoneByCondition("A", true)->ToString(), "Zone (A) When (IN) Interval (3)");
    // The entry with "NONE" comes first but matches neither direction, so leaving gets the one
    // with the number 2, and entering gets the first "IN", with interval 3 and not 4.
    EXPECT_EQ(ads.GetZoneByCondition("A", false)->Interval, 2);
    EXPECT_FALSE(HasZone("a"));
}

TEST_F(AdConfigurationTest, RemoteZonesServeFromTheNextStartUntilAnUpdate) {
    ServeRemotely(R"([{"Name": "remote", "When": "IN", "Interval": 1}])");
    Boot();
    EXPECT_FALSE(HasZone("remote"));
    // Each of these is fetched in one start and could only do harm in the next. That is why one
    // more Reboot follows the loop: it tests the last of them.
    for (const char* useless : {R"("")", "[]", R"("[{")", "[3]"}) {
        ServeRemotely(useless);
        Reboot();
        EXPECT_TRUE(HasZone("remote"));
    }
    Reboot();
    EXPECT_TRUE(HasZone("remote"));

    // With an older version on record, the next start counts as an update, which drops the remote
    // zones and brings the shipped ones back.
    Prefs::SetString("CurrentVersion", "0.0.1");
    Reboot();
    EXPECT_FALSE(HasZone("remote"));
    EXPECT_TRUE(HasZone("resume"));
}

TEST_F(AdConfigurationTest, AMalformedZoneListOnlyCostsTheInterstitials) {
    ReplaceResource("InterstitialZone.json", "[\n  {]");
    Boot();
    // The second line is two spaces, a brace and the bracket that does not belong there, which is
    // its fourth character.
    EXPECT_EQ(Logged(" on Line:2  Col:4"), 1);
    EXPECT_FALSE(Prefs::HasKey(kZoneListKey));
    EXPECT_EQ(AdManager::Config()->Validate(), "Error: zoneList is null");
    EXPECT_TRUE(Context::AdManager()->IsPossibleToShowVideo());
}

TEST_F(AdConfigurationTest, WithoutUsableOrdersEveryCallerIsStillAnswered) {
    // The flag tells whether a configuration object exists at all. Even where it does, it yields
    // no primary key, so the requests below must be refused in both situations.
    const std::pair<const char*, bool> cases[] = {
        {"{", true},
        {R"({"order": [{"adNetwork": "x", "adType": "VIDEO", "placementID": null, "primaryKey": "NONE"}]})",
         true},
        {R"({"order": [{"adNetwork": "x", "adType": "video", "placementID": null, "primaryKey": "k"}]})",
         false},
        {R"({"order": [{"adNetwork": "x", "adType": "VIDEO", "primaryKey": "k"}]})", false},
        {R"({"order": {}})", false},
        {"[]", false}};
    for (const auto& [text, configured] : cases) {
        SCOPED_TRACE(text);
        ReplaceResource("adconfig.android.json", text);
        Reboot();
        EXPECT_EQ(AdManager::Config() != nullptr, configured);
        EXPECT_EQ(AdManager::GetFirstPrimaryKey(), "");

        int refusals = 0;
        Context::AdManager()->Run(AdManagerMode::All);
        Context::AdManager()->ShowVideo("rewardad", [&](bool paid) { refusals += !paid; });
        Context::AdManager()->ShowInterstitial("resume", true, [&](bool clicked) { refusals += !clicked; });
        // The answers never come from inside the calls: there are none right after them and both,
        // each false, two steps later.
        EXPECT_EQ(refusals, 0);
        Step(2);
        EXPECT_EQ(refusals, 2);
    }
}

}  // namespace
}  // namespace pinloop

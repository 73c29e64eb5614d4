/*
 * Checks when a newer version in the store leads to an update prompt. The first part tests the
 * version rules and the page parsing alone; the second serves pages from a loopback server and
 * runs the whole check as a routine. A check leaves a day mark in the preferences that holds back
 * further checks on that date, so BootAgainst clears it before a case begins.
 */
#include "monetisation/monetisation_test.h"
#include "monetisation/update/store_update_checker.h"
#include "monetisation/update/store_version.h"
#include "support/loopback_server.h"

namespace pinloop {
namespace {

using testing::Contains;

// Parts are compared as numbers, so 1.10.9 is newer than 1.9.28 and 1.4.19 newer than 1.4.9. Both
// versions need three parts: 1.9 is refused although it is newer and ends in nine. A part too
// large for an int is refused too.
TEST(StoreVersion, OnlyANewerOneThatEndsInNineDeservesAPrompt) {
    const struct {
        const char *running, *store;
        bool prompt;
    } cases[] = {
        {"1.4.28", "1.4.29", true},  {"1.4.9", "1.4.19", true},   {"1.9.28", "1.10.9", true},
        {"1.4.29", "1.4.29", false}, {"1.4.27", "1.4.28", false}, {"2.0.19", "1.9.29", false},
        {"1.4.30", "1.4.29", false}, {"1.4.28", "1.9", false},    {"1.0", "1.4.29", false},
        {"1.4.28", "", false},       {"1.4.28", "1.4.Z9", false}, {"1.4.28", "1.4.99999999999", false}};
    for (const auto& row : cases) {
        EXPECT_EQ(DeservesPrompt(row.store, row.running), row.prompt) << row.running << " " << row.store;
    }
}

TEST(StoreVersion, IsCutOutOfThePage) {
    // Digits before the label ("v2") and inside a tag ("a1.b") must be skipped, and the later
    // "5.0" must not win. Without the label there is no version to find.
    const std::string label = "v2 <div>Current Version</div><span class=\"a1.b\">1.4.29</span>";
    EXPECT_EQ(VersionOnGooglePage(label), "1.4.29");
    EXPECT_EQ(VersionOnGooglePage(label + "<p class=\"c7" + std::string(60, ' ') + "\">Android 5.0"),
              "1.4.29");
    EXPECT_EQ(VersionOnGooglePage("Version 1.4.29"), "");
}

class StoreUpdateTest : public MonetisationTest {
protected:
    void BootAgainst(const LoopbackServer& store) {
        settings["host.googleStore"] = settings["host.appleStore"] = store.url();
        Reboot();
        // The date is set and the mark deleted after the start, so a mark left by the start itself
        // cannot suppress the first check.
        SetDate({2025, 3, 12, 23, 0, 0});
        Prefs::DeleteKey(StoreUpdateHelper::kDayKey);
    }
    static LoopbackServer::Handler Answering(std::string body, int status = 200) {
        // Captures copies, because the handler is called long after this function's parameters are
        // gone.
        return [=](const std::string&) { return LoopbackServer::Reply{body, status}; };
    }
    static std::string MarkedDay() { return Prefs::GetString(StoreUpdateHelper::kDayKey); }

    bool Check(Routine (*check)(StoreUpdateHelper::Callback) = StoreUpdateHelper::GoogleVersionCheck) {
        std::optional<bool> answer;
        StoreUpdateChecker::Instance().StartRoutine(check([&](bool updated) { answer = updated; }));
        // The answer arrives while the loop is pumped. If none comes, this expectation fails and
        // the result falls back to false.
        EXPECT_TRUE(PumpUntil([&] { return answer.has_value(); }));
        return answer.value_or(false);
    }
};

TEST_F(StoreUpdateTest, OffersAnUpdateOnceACalendarDay) {
    const LoopbackServer store(Answering("Current Version<b>99.0.99</b>"));
    BootAgainst(store);
    EXPECT_TRUE(Check());
    EXPECT_EQ(MarkedDay(), "2025/03/12");
    EXPECT_FALSE(Check());
    // Just 65 minutes after the first check, but on a new date: the calendar day counts, not 24
    // hours.
    SetDate({2025, 3, 13, 0, 5, 0});
    EXPECT_TRUE(Check());
    EXPECT_THAT(store.requests(), Contains("/store/apps/details?id=com.zentro.pinloop&hl=en"));

    Prefs::DeleteKey(StoreUpdateHelper::kDayKey);
    Settings::Set("device.online", false);
    EXPECT_FALSE(Check());
    // Being offline must not use up the day's check.
    EXPECT_EQ(MarkedDay(), "");
}

TEST_F(StoreUpdateTest, ReadsAppleLookupsAndAnswersFalseToGarbage) {
    const auto google = StoreUpdateHelper::GoogleVersionCheck, apple = StoreUpdateHelper::AppleVersionCheck;
    const struct {
        decltype(google) check;
        const char* body;
        int status;
        bool updated, marked;
    } cases[] = {{google, "Current Version 99.0.99", 500, false, true},
                 {google, "\xff\xfe Current Version \xff<", 200, false, true},
                 {apple, R"({"results": [{"version": "99.0.99"}]})", 200, true, true},
                 {apple, R"({"results": [7]})", 200, false, true},
                 {apple, R"({"results": []})", 200, false, false},
                 {apple, "<html>", 200, false, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.body);
        // The server must exist before BootAgainst takes its address, and must live until the
        // check has its answer.
        const LoopbackServer store(Answering(row.body, row.status));
        BootAgainst(store);
        EXPECT_EQ(Check(row.check), row.updated);
        EXPECT_EQ(!MarkedDay().empty(), row.marked);
    }
}

TEST_F(StoreUpdateTest, WithoutAHostTheAnswerIsFalse) {
    Boot();
    std::vector<bool> answers;
    StoreUpdateChecker::IsStoreUpdated([&](bool updated) { answers.push_back(updated); });
    Settle();
    // The braces make a list with one false in it, so a missing answer fails as well as a second
    // one.
    EXPECT_EQ(answers, std::vector{false});
}

}  // namespace
}  // namespace pinloop

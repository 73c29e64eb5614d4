/*
 * Checks a roll-out that opens features on different days, and a help desk worked through its
 * sheets. The first test moves the date by hand between questions; the second reads a journal file
 * to see which requests arrived.
 */
#include "engine/runtime/time.h"
#include "platform/core/context.h"
#include "platform/core/platform_context.h"
#include "platform/online_test.h"
#include "platform/support/help_desk_manager.h"
#include "platform/support/incremental_update.h"
#include "services/help_desk/help_desk.h"

namespace pinloop {
namespace {

using SupportTest = OnlineTest;

TEST_F(SupportTest, ARollOutReachesNewUsersAtOnceAndOthersOnTheirDay) {
    Boot([] { Prefs::SetString("DeviceUniqueId", "ab"); });
    EXPECT_TRUE(IncrementalUpdate::IsActive("early", 10));

    const DateTime asked = Time::LocalNow() + std::chrono::days(30);
    SetDate(asked);
    EXPECT_FALSE(IncrementalUpdate::IsActive("late", 10));
    SetDate(asked + std::chrono::days(4));
    // With a span of 1 the wait would be over after four days. It is not, because the day was
    // settled by the first question, asked with 10.
    EXPECT_FALSE(IncrementalUpdate::IsActive("late", 1)) << "the first question fixed the day";
    // date() drops the time of day, so the feature opens at the start of the fifth day and not 120
    // hours after the question.
    SetDate((asked + std::chrono::days(5)).date());
    EXPECT_TRUE(IncrementalUpdate::IsActive("late", 10));
}

TEST_F(SupportTest, TheHelpDeskShowsItsAnswersAndTakesARequest) {
    Boot();
    EXPECT_EQ(State<LocalHelpDesk>().deviceToken(), Platform::PushDeviceToken());
    Context::HelpDeskManager()->ShowHelp();
    Step(2);
    EXPECT_TRUE(Platform::Info()->recoverPoint);
    EXPECT_THAT(Sheet::Top()->content().rows, testing::Not(testing::IsEmpty()));
    SaveScreenshot("help_faq");
    TapSheet(Sheet::kOkButton);

    for (const char* outcome : {"offline", "ok"}) {
        Settings::Set("standIn.helpDesk", outcome);
        Context::HelpDeskManager()->ShowContact();
        Step(2);
        SaveScreenshot("help_contact");
        TapSheet("btnSheetSend");
        TapSheet(Sheet::kOkButton);
    }
    // Two requests were sent but one line is expected: the offline one leaves no entry.
    EXPECT_THAT(JournalLines(dataFolder() / "help_desk.jsonl"),
                testing::ElementsAre(testing::StartsWith("request adid=" + Profile::ADID())));
}

}  // namespace
}  // namespace pinloop

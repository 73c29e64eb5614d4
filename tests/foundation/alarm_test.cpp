/*
 * Registers, replaces and removes alarms and compares two things: the list kept in the preferences
 * and the notifications scheduled on the device. Restarts in the middle of a test force the list
 * to be read back from the store. The later tests set the date by hand to check the reminders and
 * the daily reward built on top of these alarms.
 */
#include "foundation/notifications/alarm.h"

#include "engine/data/prefs.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "foundation/notifications/block_alarm.h"
#include "services/notifications/notification_plugin.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using Notification = LocalNotificationPlugin::Notification;

class AlarmTest : public GameTest {
protected:
    // One field of each notification on the device, by index.
    static std::vector<std::string> OnDevice(std::string Notification::*field = &Notification::message) {
        std::vector<std::string> values;
        for (const auto& [index, notification] : State<LocalNotificationPlugin>().scheduled()) {
            values.push_back(notification.*field);
        }
        return values;
    }

    static void Register(const std::string& key, const std::string& message) {
        Alarm::Register(key, "Title", message, 1.0, false);
    }
};

TEST_F(AlarmTest, AKeyHoldsOneNotificationAndFreedIndexesAreReused) {
    for (const char* key : {"a", "b", "c"}) Register(key, key);
    // The keys must still be known after a crash, so the list has to be saved at each registration
    // and not at quit.
    CrashAndRestart();
    Alarm::Unregister("b");
    Register("d", "d");
    Register("a", "a again");
    Alarm::Register("c", "Title", "too late", Time::LocalNow(), false);
    // "d" takes index 1, which "b" gave up, and "a" keeps index 0 with its new text. The alarm for
    // the present moment is too late to schedule, so the old "c" stays.
    EXPECT_THAT(OnDevice(), ElementsAre("a again", "d", "c"));

    Alarm::AllUnregister();
    EXPECT_THAT(OnDevice(), ElementsAre());
    EXPECT_EQ(Prefs::GetString("Alarm"), "[]");
}

TEST_F(AlarmTest, TheStoreHoldsUtcAndTheDeviceLocalTime) {
    backend().utcOffset = std::chrono::hours(2);
    Alarm::Register("key", "T", "M", DateTime(2030, 1, 2, 1, 30), true);
    // Reads the list back, and the register and unregister after it write it again. The stored
    // time must come through without being shifted by the offset a second time.
    Alarm::Init();
    Register("other", "other");
    Alarm::Unregister("other");
    // With an offset of two hours, 01:30 on 2 January is 23:30 UTC on the day before.
    EXPECT_EQ(Prefs::GetString("Alarm"),
              R"([{"index":0,"title":"T","msg":"M","date":"2030-01-01T23:30:00Z"}])");
    EXPECT_THAT(OnDevice(&Notification::date), ElementsAre("01/02/2030 01:30:00"));
}

TEST_F(AlarmTest, AnUnreadableListIsLoggedAndStartsEmpty) {
    // Broken JSON, a value that is no list, an entry that is no object, and a date that can't be
    // parsed.
    for (const char* stored : {"[{", "7", "[null]", R"([{"index":0,"title":"","msg":"","date":"soon"}])"}) {
        Prefs::SetString("Alarm", stored);
        // Drops what is in memory, so that Init has to read the bad text.
        Restart();
        ClearLog();
        Alarm::Init();
        EXPECT_EQ(Alarm::AlarmCount(), 0) << stored;
        EXPECT_EQ(Logged("the stored list is unreadable"), 1) << stored;
    }
}

TEST_F(AlarmTest, RefusalsAreLoggedAndTheListGoesOn) {
    Settings::Set("standIn.notifications", std::string("fail"));
    Register("a", "a");
    Register("b", "b");
    EXPECT_EQ(Logged("AlarmRegister Fail"), 2);
    // An alarm that the device refuses still takes its place in the list. Removing all of them
    // then logs two failures but empties the list all the same.
    EXPECT_EQ(Alarm::AlarmCount(), 2);
    Alarm::AllUnregister();
    EXPECT_EQ(Logged("AllUnregister failCnt : 2"), 1);
    EXPECT_EQ(Alarm::AlarmCount(), 0);
}

TEST_F(AlarmTest, TheRemindersCountFromTheLastVisit) {
    BlockAlarm::RegisterAlarm();
    Restart();
    SetDate(DateTime(2025, 3, 31, 23, 59));
    // The second visit replaces the reminders of the first, which leaves six alarms and not
    // twelve.
    BlockAlarm::RegisterAlarm();
    // Days count by the calendar, so one minute before midnight on 31 March the first reminder is
    // for 18:00 on 1 April. The others follow 2, 3, 4, 7 and 14 days after the visit.
    EXPECT_THAT(OnDevice(&Notification::date),
                ElementsAre("04/01/2025 18:00:00", "04/02/2025 18:00:00", "04/03/2025 18:00:00",
                            "04/04/2025 18:00:00", "04/07/2025 18:00:00", "04/14/2025 18:00:00"));
    EXPECT_EQ(Alarm::AlarmCount(), 6);
}

TEST_F(AlarmTest, TheRewardComesOnceADayForAWeek) {
    SetDate(DateTime(2025, 5, 1, 12));
    EXPECT_TRUE(BlockAlarm::IsValidDailyReward());
    Prefs::SetString("REWARD_TIME", "05/01/2025 12:00:00");
    // With the first reward taken at noon on 1 May, nothing more is due that day and six of the
    // seven days are left.
    Prefs::SetString("REWARD_0", "taken");
    EXPECT_FALSE(BlockAlarm::IsValidDailyReward());
    BlockAlarm::RegisterRewardDailyAlarm();
    EXPECT_THAT(OnDevice(), ElementsAre("Get daily reward! Only 6 days left!"));

    // The week runs to the hour from noon on 1 May: 11:00 on 8 May is still inside it, and 13:00
    // is past its end.
    SetDate(DateTime(2025, 5, 8, 11));
    EXPECT_TRUE(BlockAlarm::IsValidDailyReward());
    SetDate(DateTime(2025, 5, 8, 13));
    EXPECT_FALSE(BlockAlarm::IsValidDailyReward());
    EXPECT_TRUE(BlockAlarm::IsExpiredSevenDaysDailyReward());
}

}  // namespace
}  // namespace pinloop

#include "platform/control_center/game_keys.h"

#include <algorithm>
#include <array>

#include "engine/data/prefs.h"
#include "foundation/extensions/string_ext.h"

namespace pinloop {
namespace {

// A new preference key, in whichever layer, needs its pattern here.
constexpr std::array kPatterns{
    // Sound, notifications and settings
    "Sound.*", "Alarm", "REWARD_START", "REWARD_TIME", "REWARD_?", "ZT_*", "tap", "noti", "bgm", "sfx",
    "push_noti", "boottime",
    // Identity and usage
    "Profile.*", "UUID", "DeviceUniqueId", "InstallVersion", "InstallTime", "CurrentVersion", "installed",
    "lastPlayed", "DailySession*", "AccumSession*", "UserStaticsReportTime",
    // Consent
    "*_Agreed",
    // Events and the game service
    "VELTA*", "Analytics.*", "RE_D*", "AutoSocialAuth", "sync_lb_*", "sync_ac_*",
    // Wallet, store and ads
    "wallet_*", "*.isRich", "ZentroPlatform.*", "InterstitialZone", "PromotionPlanner.*",
    "SHOW_UPDATEPOPUP_TIME",
    // Progress and rewards
    "mostrun*", "gameData", "gameData.*", "packs.*", "timeattackPacks.*", "DataSet", "bestReachTimeAttack",
    "opentimeattack", "purchasedTimeAttack", "timemessage", "dailydate", "dailymission", "prevRecieveDate",
    "rewardfreecoin", "reviewed", "ZentroDailyReward*"};

// Catches the keys that are made up at run time, such as those of staged roll-outs.
bool HoldsMoreThanAMark(std::string_view key) { return Prefs::HasKey(key) && Prefs::GetInt(key) != 1; }

}  // namespace

bool IsGameKey(std::string_view key) {
    const auto matches = [key](const char* pattern) { return StringExt::Like(key, pattern); };
    return std::any_of(kPatterns.begin(), kPatterns.end(), matches) || HoldsMoreThanAMark(key);
}

}  // namespace pinloop

// The record of this installation and this run, and the flag word that the control center assigns to the
// user.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"
#include "engine/runtime/registry.h"

namespace pinloop {

// Main thread only. The stored flag word takes effect on first use.
class Profile final {
public:
    static constexpr int SUPERUSER = 1 << 30;
    static constexpr int LOG_LOCAL = 1 << 29;
    static constexpr int LOG_REMOTE = 1 << 28;
    static constexpr int ENABLE_CHEAT = 1 << 27;
    static constexpr int AD_TEST = 1 << 26;
    static constexpr int DUMMY_AD = 1 << 24;
    static constexpr int ECHO_INPUT = 1 << 23;
    static constexpr int BIG_MOUTH = 1 << 22;
    static constexpr int IAP_WHALE = 1 << 14;
    // A field of four bits, in quarters.
    static constexpr int kAdFreqShift = 8;
    static constexpr int AD_FREQ = 0xF << kAdFreqShift;
    static constexpr int F_QUARTER = 1, F_HALF = 2, F_ONE = 4, F_TWO = 8, F_THREE = 12;
    static constexpr int DEFAULT_USER_LV = F_ONE << kAdFreqShift;

    // Gets a copy of the last stage name, for the analytics forwarding.
    static constexpr const char* kAnalyticsLastStageKey = "Analytics.LastStage";

    static void Describe(TypeInfo& type);

    // Broadcasts "OnAppVersionChanged" with a `std::vector<std::string>` of the old and the new version when
    // they differ.
    static void Init();

    static int UserLv();
    static void SetUserLv(int lv);
    static bool IsSuperUser() { return Has(SUPERUSER); }
    static bool IsLogLocal() { return Has(LOG_LOCAL); }
    static bool IsLogRemote() { return Has(LOG_REMOTE); }
    static bool IsEnableCheat() { return Has(ENABLE_CHEAT); }
    static bool IsAdTest() { return Has(AD_TEST); }
    static bool IsDummyAD() { return Has(DUMMY_AD); }
    static bool IsEchoInput() { return Has(ECHO_INPUT); }
    static bool IsBigMouth() { return Has(BIG_MOUTH); }
    static bool IsIapWhale() { return Has(IAP_WHALE); }
    static float AdFrequency() { return GetFloat4Bit((UserLv() & AD_FREQ) >> kAdFreqShift); }
    static float GetFloat4Bit(int n) { return static_cast<float>(n) / F_ONE; }
    static std::string ToString();

    // A random GUID followed by "_GUID".
    static std::string GenerateId();
    static std::string UUID();
    static std::string ADID();
    static std::string InstallVersion();
    // Local time.
    static DateTime InstallTime();
    static void SetInstallTime(DateTime time);
    // UTC, already escaped for a query.
    static std::string InstallTimeStr();
    static int16_t DaysAfterInstall();

    static void CheckCurrentVersion();
    static bool IsVersionChanged();
    static std::string OldVersion();
    static std::string CurrentVersion();

    static void UpdateSessionStartTime();
    static void UpdateExtraDailySessionTime();
    // Seconds of game time in this session.
    static float ElapseTime();
    // Reading it records the time so far.
    static float DailySessionTime();
    static int DailySessionCount();
    static void SetDailySessionCount(int count);
    static float AccumSessionTime();
    static void SetAccumSessionTime(float seconds);
    static int AccumSessionCount();
    static void SetAccumSessionCount(int count);
    static std::string LastStageName();
    static void SetLastStageName(std::string_view name);
    static bool IsServerReportDate();

    // Megabytes.
    static float UsedMemory();
    static void UpdateFPSHistory(float fps);
    // The mean of the recent samples; 0 before the first.
    static float FPS();

private:
    static bool Has(int flag) { return (UserLv() & flag) != 0; }
};

}  // namespace pinloop

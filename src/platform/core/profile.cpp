/*
 * Keeps what is known of this installation, this run and the user's flag word, with ProfileData as
 * a cache in front of the preferences. Access goes through Data(), which applies the stored flag
 * word the first time. Identifiers and the install facts are made once and then kept, while the
 * daily figures start over when the UTC date changes. Init compares versions first and then starts
 * two clocks: one for the session, one for the part of the day not yet recorded.
 */
#include "platform/core/profile.h"

#include <fmt/format.h>

#include <numeric>

#include "engine/core/text.h"
#include "engine/data/prefs.h"
#include "engine/runtime/random.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "engine/scene/world.h"
#include "foundation/containers/circular_quene.h"
#include "foundation/diagnostics/debugger.h"
#include "platform/core/hosts.h"
#include "platform/core/platform.h"
#include "platform/native/native_interface.h"
#include "platform/web/form_escape.h"

namespace pinloop {
namespace {

// These keys name values already stored on devices. Renaming one leaves the old value unread, as
// if it had never been set.
constexpr const char* kUserLvKey = "Profile.userLv";
constexpr const char* kInstallTimeKey = "InstallTime";
constexpr const char* kCurrentVersionKey = "CurrentVersion";
constexpr const char* kLastStageKey = "VELTA.LastStage";
constexpr const char* kDailyTimeKey = "DailySessionTime";
constexpr const char* kDailyCountKey = "DailySessionCount";
constexpr const char* kAccumTimeKey = "AccumSessionTime";
constexpr const char* kAccumCountKey = "AccumSessionCount";
constexpr const char* kReportTimeKey = "UserStaticsReportTime";

// Used both to write and to read the install time. Changing it makes stored times unreadable, and
// InstallTimeUtc would replace them with the current time.
constexpr const char* kInstallTimePattern = "yyyy-MM-dd HH:mm:ss GMT";
constexpr const char* kDatePattern = "yyyy-MM-dd";
// At one sample about every two seconds, 120 samples cover about four minutes of play.
constexpr size_t kFpsSamples = 120;

struct ProfileData {
    bool inUse = false;
    int userLv = Profile::DEFAULT_USER_LV;
    double sessionStart = 0;
    // Game time up to which the day's total has been recorded. DailySessionTime moves it forward,
    // apart from sessionStart.
    double dailyTimeBase = 0;
    std::string uuid, adid, installVersion;
    std::optional<DateTime> installTimeUtc;
    bool versionChanged = false;
    std::string oldVersion, currentVersion;
    CircularQuene<float> fpsHistory{kFpsSamples};
};

ProfileData& Data() {
    ProfileData& data = State<ProfileData>();
    // SetUserLv calls Data() again, so the mark must be set before that call; std::exchange does
    // this, and the nested call passes straight through. Setting it afterwards would recurse
    // without end.
    if (!std::exchange(data.inUse, true)) Profile::SetUserLv(Prefs::GetInt(kUserLvKey, data.userLv));
    return data;
}

// The text that is cached, or else stored, or else made now and kept for good.
std::string FixedText(std::string& cache, const char* key, std::string (*make)()) {
    if (cache.empty()) {
        // The made value is saved before it is cached, and the result is read back from the store.
        // Deleting the key during a run therefore has no effect until the next one, as the cache
        // still answers.
        if (!Prefs::HasKey(key)) Prefs::SetStringAndSave(key, make());
        cache = Prefs::GetString(key);
    }
    return cache;
}

// Puts today's UTC date under the key. True when another was there.
bool BeginsNewDay(const char* dateKey) {
    const std::string today = Time::UtcNow().Format(kDatePattern);
    // Any other date counts, even an earlier one after the clock was set back. Each caller needs
    // its own date key, because the first call uses the change up and a second would see the same
    // day.
    if (Prefs::GetString(dateKey) == today) return false;
    Prefs::SetString(dateKey, today);
    return true;
}

// The subtraction is done in double and narrowed afterwards, so a long run does not cost the small
// differences their precision.
float GameSecondsSince(double start) { return static_cast<float>(Time::GameTime() - start); }

// Takes the cached time, else the stored one, else the current time, which then becomes the
// install time for good. Unreadable text is logged and replaced in the same way, while empty text
// is the normal first run and logs nothing.
DateTime InstallTimeUtc() {
    std::optional<DateTime>& time = Data().installTimeUtc;
    if (time) return *time;
    const std::string stored = UrlUnescape(Prefs::GetString(kInstallTimeKey));
    const std::optional<DateTime> parsed = DateTime::Parse(stored, kInstallTimePattern);
    if (!parsed && !stored.empty()) Debugger::LogError("Profile.InstallTime parse Error : " + stored);
    // SetInstallTime expects local time, so the offset is added here and taken off there: at +9
    // hours, 01:00 UTC goes in as 10:00 and is cached as 01:00. That call fills the very optional
    // that time refers to, which makes the dereference below valid.
    Profile::SetInstallTime(parsed.value_or(Time::UtcNow()) + Time::UtcOffset());
    return *time;
}

// Tries the patterns in order and takes the first that fits. Slashed dates that do not start with
// the year are read with the month first.
std::optional<DateTime> ParseLeniently(std::string_view text) {
    for (const char* pattern : {"MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy", "yyyy-MM-dd HH:mm:ss",
                                "yyyy-MM-ddTHH:mm:ss", kDatePattern, "yyyy/MM/dd HH:mm:ss", "yyyy/MM/dd"}) {
        if (const auto time = DateTime::Parse(Trim(text), pattern)) return time;
    }
    return std::nullopt;
}

void StartAutomationServer() {
    // SetUserLv comes here whenever the ad test flag is set, so an existing object means there is
    // nothing left to do.
    if (World::Find(AutomationHost::kServerObject)) return;
    SceneObject& object = SceneObject::Create(AutomationHost::kServerObject);
    object.KeepAcrossScenes();
    if (AutomationHost* host = Provided<AutomationHost>()) host->AttachServer(object);
}

}  // namespace

void Profile::Describe(TypeInfo& type) {
    type.Static("Init", &Init)
        .Static("ToString", &ToString)
        .Static("CheckCurrentVersion", &CheckCurrentVersion)
        .Static("UpdateSessionStartTime", &UpdateSessionStartTime)
        .Static("UpdateExtraDailySessionTime", &UpdateExtraDailySessionTime)
        .Static("UserLv", &UserLv)
        .Static("IsSuperUser", &IsSuperUser)
        .Static("IsLogLocal", &IsLogLocal)
        .Static("IsLogRemote", &IsLogRemote)
        .Static("IsEnableCheat", &IsEnableCheat)
        .Static("IsAdTest", &IsAdTest)
        .Static("IsDummyAD", &IsDummyAD)
        .Static("IsEchoInput", &IsEchoInput)
        .Static("IsBigMouth", &IsBigMouth)
        .Static("IsIapWhale", &IsIapWhale)
        .Static("AdFrequency", &AdFrequency)
        .Static("GenerateId", &GenerateId)
        .Static("UUID", &UUID)
        .Static("ADID", &ADID)
        .Static("InstallVersion", &InstallVersion)
        .Static("InstallTime", &InstallTime)
        .Static("InstallTimeStr", &InstallTimeStr)
        .Static("DaysAfterInstall", &DaysAfterInstall)
        .Static("IsVersionChanged", &IsVersionChanged)
        .Static("OldVersion", &OldVersion)
        .Static("CurrentVersion", &CurrentVersion)
        .Static("ElapseTime", &ElapseTime)
        .Static("DailySessionTime", &DailySessionTime)
        .Static("DailySessionCount", &DailySessionCount)
        .Static("AccumSessionTime", &AccumSessionTime)
        .Static("AccumSessionCount", &AccumSessionCount)
        .Static("LastStageName", &LastStageName)
        .Static("SetLastStageName", &SetLastStageName)
        .Static("IsServerReportDate", &IsServerReportDate)
        .Static("UsedMemory", &UsedMemory)
        .Static("FPS", &FPS);
}

void Profile::Init() {
    CheckCurrentVersion();
    UpdateSessionStartTime();
    UpdateExtraDailySessionTime();
}

int Profile::UserLv() { return Data().userLv; }

// Takes the whole flag word, not a level that counts up. Zero and negative values become the
// default 4 << 8 = 1024, which has no switch on and an ad frequency field of 4, so AdFrequency
// gives 4 / 4 = 1.
void Profile::SetUserLv(int lv) {
    ProfileData& data = Data();
    if (lv <= 0) {
        Debugger::LogError("Profile.SetUserLv out of range set to default : " + std::to_string(lv));
        lv = DEFAULT_USER_LV;
    }
    // Must come before the lines below: IsLogLocal, ToString and IsAdTest all read the word back
    // through Data().
    data.userLv = lv;
    Prefs::SetInt(kUserLvKey, lv);
    // The game services' debug log follows this switch.
    Debugger::SetEnableLocalLog(IsLogLocal());
    Debugger::Log(fmt::format("Profile.SetUserLv: {}  {}", lv, ToString()));
    if (IsAdTest()) StartAutomationServer();
}

std::string Profile::ToString() {
    return fmt::format("SU({}) LL({}) LR({}) EC({}) AT({}) DA({}) EI({}) IW({}) FQ({})",
                       BoolText(IsSuperUser()), BoolText(IsLogLocal()), BoolText(IsLogRemote()),
                       BoolText(IsEnableCheat()), BoolText(IsAdTest()), BoolText(IsDummyAD()),
                       BoolText(IsEchoInput()), BoolText(IsIapWhale()), AdFrequency());
}

std::string Profile::GenerateId() { return Random::Guid() + "_GUID"; }

std::string Profile::UUID() { return FixedText(Data().uuid, "UUID", GenerateId); }

std::string Profile::ADID() {
    std::string& adid = Data().adid;
    // The platform's ID is cached for this run but not stored, so the next run asks again and may
    // get another answer. The UUID fallback is stored and stays the same.
    if (adid.empty()) adid = NativeInterface::StaticAdvertiserIdentifier();
    if (adid.empty()) {
        Debugger::LogWarning("Profile.ADID not found using UUID");
        adid = UUID();
    }
    return adid;
}

// Correct as long as it is first asked in the version that was installed. CheckCurrentVersion sees
// to that during Init.
std::string Profile::InstallVersion() {
    return FixedText(Data().installVersion, "InstallVersion", NativeInterface::GetBundleVersion);
}

DateTime Profile::InstallTime() { return InstallTimeUtc() + Time::UtcOffset(); }

void Profile::SetInstallTime(DateTime time) {
    // The cache must be filled before InstallTimeStr runs. That method reads it through
    // InstallTimeUtc, which would otherwise call back into this one.
    Data().installTimeUtc = time - Time::UtcOffset();
    Debugger::Log("Profile.InstallTime is set to " + time.Format("MM/dd/yyyy HH:mm:ss"));
    Prefs::SetStringAndSave(kInstallTimeKey, InstallTimeStr());
}

std::string Profile::InstallTimeStr() { return FormEscape(InstallTimeUtc().Format(kInstallTimePattern)); }

// Counts UTC calendar days, not spans of 24 hours. Installed at 23:00 and asked at 01:00 the next
// day, it is 25 hours past the midnight of the install day, which gives 1.
int16_t Profile::DaysAfterInstall() {
    const DateTime installDay = InstallTimeUtc().date();
    return static_cast<int16_t>((Time::UtcNow() - installDay) / std::chrono::days(1));
}

void Profile::CheckCurrentVersion() {
    ProfileData& data = Data();
    // Without a stored version the install version stands in. On a fresh install that is the
    // running version, so no change is reported.
    data.oldVersion = Prefs::GetString(kCurrentVersionKey, InstallVersion());
    data.currentVersion = NativeInterface::GetBundleVersion();
    if (data.oldVersion != data.currentVersion) {
        Debugger::Log("Profile.OnAppVersionChanged " + data.oldVersion + " => " + data.currentVersion);
        Platform::BroadcastMessage("OnAppVersionChanged", std::vector{data.oldVersion, data.currentVersion});
        data.versionChanged = true;
    }
    // Written after the old value has been read. The next run then finds both equal, and an update
    // is reported on one run.
    Prefs::SetString(kCurrentVersionKey, data.currentVersion);
}

bool Profile::IsVersionChanged() { return Data().versionChanged; }

std::string Profile::OldVersion() { return Data().oldVersion; }

std::string Profile::CurrentVersion() { return Data().currentVersion; }

void Profile::UpdateSessionStartTime() { Data().sessionStart = Time::GameTime(); }

void Profile::UpdateExtraDailySessionTime() { Data().dailyTimeBase = Time::GameTime(); }

float Profile::ElapseTime() { return GameSecondsSince(Data().sessionStart); }

// Adds the seconds since the last reading to the stored total: with 100 stored, the base at 50 and
// the game clock at 80, it stores and returns 130. On a new day the total starts with the whole
// running session, including its part before midnight.
float Profile::DailySessionTime() {
    const bool startsOver = BeginsNewDay("DailySessionDate") || !Prefs::HasKey(kDailyTimeKey);
    const float seconds =
        startsOver ? ElapseTime() : Prefs::GetFloat(kDailyTimeKey) + GameSecondsSince(Data().dailyTimeBase);
    Prefs::SetFloatAndSave(kDailyTimeKey, seconds);
    // Moves the base to now, so that the seconds just stored are not added again by the next
    // reading.
    UpdateExtraDailySessionTime();
    return seconds;
}

int Profile::DailySessionCount() {
    // The reset happens on reading, so a caller that raises the count should read it through here
    // first and not from the preference.
    if (BeginsNewDay("DailySessionCountDate")) SetDailySessionCount(0);
    return Prefs::GetInt(kDailyCountKey);
}

void Profile::SetDailySessionCount(int count) { Prefs::SetIntAndSave(kDailyCountKey, count); }

// Adds the running session to the stored total without storing the sum. Whoever stores it must
// restart the session clock before reading again, or the same seconds count twice.
float Profile::AccumSessionTime() { return Prefs::GetFloat(kAccumTimeKey) + ElapseTime(); }

void Profile::SetAccumSessionTime(float seconds) { Prefs::SetFloatAndSave(kAccumTimeKey, seconds); }

int Profile::AccumSessionCount() { return Prefs::GetInt(kAccumCountKey); }

void Profile::SetAccumSessionCount(int count) { Prefs::SetIntAndSave(kAccumCountKey, count); }

std::string Profile::LastStageName() { return Prefs::GetString(kLastStageKey, "initial"); }

void Profile::SetLastStageName(std::string_view name) {
    // Set without a save of its own; the call below saves after both copies are in place.
    Prefs::SetString(kAnalyticsLastStageKey, name);
    Prefs::SetStringAndSave(kLastStageKey, name);
}

// Says yes when no date is stored, when the stored one has passed in local time, and when it
// cannot be read. A damaged date thus leads to a report instead of blocking reports for good.
bool Profile::IsServerReportDate() {
    if (!Prefs::HasKey(kReportTimeKey)) return true;
    const std::string stored = Prefs::GetString(kReportTimeKey);
    if (const auto due = ParseLeniently(stored)) return Time::LocalNow() > *due;
    Debugger::LogError("Profile.IsServerReportDate DateTime Parse error" + stored +
                       ", error message : The text is not a date.");
    return true;
}

float Profile::UsedMemory() { return NativeInterface::GetUsedMemoryByMegabytes(); }

void Profile::UpdateFPSHistory(float fps) { Data().fpsHistory.Add(fps); }

float Profile::FPS() {
    const auto& samples = Data().fpsHistory;
    // Avoids a division by zero before the first sample. Samples of 60, 60 and 30 give 50.
    if (samples.empty()) return 0;
    return std::accumulate(samples.begin(), samples.end(), 0.0f) / static_cast<float>(samples.size());
}

}  // namespace pinloop

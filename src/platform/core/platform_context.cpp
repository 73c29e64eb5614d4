/*
 * Loads the app's identity from the settings, keeps the times of install and last play, and reacts
 * when the player leaves and returns. AddTo creates the component and fills its fields; Awake
 * registers it with Context, reads the stored times and starts the routines that run beside the
 * game. Pause and resume are a pair steered by recoverPoint: while it is set, the game hears of
 * neither, and the resume clears it. The frame rates measured here go to Profile, which averages
 * them.
 */
#include "platform/core/platform_context.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/prefs.h"
#include "engine/data/settings.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "foundation/diagnostics/debugger.h"
#include "platform/control_center/control_center.h"
#include "platform/core/context.h"
#include "platform/core/hosts.h"
#include "platform/core/profile.h"
#include "platform/native/native_interface.h"

namespace pinloop {
namespace {

constexpr float kFpsPeriodSeconds = 2;
constexpr size_t kRuleLength = 60;

// Both in the order of their enumerations.
constexpr std::array<std::string_view, 10> kStoreNames = {
    "AppleStore",      "GoogleStore", "Tstore",     "OllehStore", "AmazonStore",
    "BlackBerryStore", "MacAppStore", "MetroStore", "WP8Store",   "FacebookStore"};
// Indexed by the number of the touch phase. A phase added to the enumeration needs a name here, or
// at() throws in coEchoInput.
constexpr std::array<std::string_view, 5> kPhaseNames = {"Began", "Moved", "Stationary", "Ended", "Canceled"};

// The position in the name list becomes the enumerator, so "Tstore" at index 2 gives StoreType 2.
// The comparison is case-sensitive, and an unknown or empty name logs an error and falls back to
// GoogleStore.
PlatformContext::StoreType StoreTypeNamed(const std::string& name) {
    const auto found = std::ranges::find(kStoreNames, name);
    if (found != kStoreNames.end())
        return static_cast<PlatformContext::StoreType>(found - kStoreNames.begin());
    Log::Error("The setting app.storeType names no store: " + name);
    return PlatformContext::StoreType::GoogleStore;
}

// The stored text has whole seconds, so a time read back later may be a fraction earlier than the
// one returned here.
DateTime StoreNow(const char* key) {
    const DateTime now = Time::UtcNow();
    Prefs::SetString(key, now.Format(PlatformContext::kTimePattern));
    return now;
}

void OfferResumeInterstitial() {
    ResumeAdHost* ads = Provided<ResumeAdHost>();
    if (!ads || !Context::AdManager()) return;
    // A video ad shown since the last resume takes the place of one interstitial. The flag is then
    // cleared, so the next resume offers one again. When the early return is taken, the flag stays
    // as it was.
    if (!ads->VideoAdShown()) ads->ShowInterstitial("resume");
    ads->SetVideoAdShown(false);
}

}  // namespace

void PlatformContext::Describe(TypeInfo& type) {
    type.Property("appID", &PlatformContext::appID)
        .Property("appDisplayName", &PlatformContext::appDisplayName)
        .Property("isFirstRun", &PlatformContext::isFirstRun);
}

// A value outside the enumeration makes at() throw std::out_of_range.
std::string_view PlatformContext::NameOf(StoreType type) { return kStoreNames.at(static_cast<size_t>(type)); }

std::optional<DateTime> PlatformContext::StoredTime(std::string_view key) {
    return DateTime::Parse(Prefs::GetString(key), kTimePattern);
}

void PlatformContext::AddTo(SceneObject& module) {
    auto& context = module.AddComponent<PlatformContext>();
    context.appID = Settings::GetString("app.id");
    context.appDisplayName = Settings::GetString("app.displayName");
    context.revision = Settings::GetString("app.revision");
    context.sharedRevision = Settings::GetString("app.sharedRevision");
    context.storeType = StoreTypeNamed(Settings::GetString("app.storeType"));
    context.storeKey = Settings::GetString("app.storeKey");
}

void PlatformContext::Awake() {
    Context::SetZTPlatform(this);
    ReadStoredTimes();
    LogBanner();
    // The flag is read once, here. Changing the user's flag word later neither starts nor stops
    // the echo of this component.
    if (Profile::IsEchoInput()) {
        Debugger::Log("IsEchoInput");
        StartRoutine(coEchoInput());
    }
    StartRoutine(coRecordFPS());
}

void PlatformContext::OnApplicationPause(bool pause) {
    // Logged before the handling, because OnResume clears recoverPoint.
    Debugger::Log("OnApplicationPause: " + BoolText(pause) + " recoverPoint: " + recoverPoint.value_or(""));
    if (pause) {
        OnPause();
    } else {
        OnResume();
    }
}

void PlatformContext::OnApplicationQuit() {
    Debugger::Log("OnApplicationQuit : recoverPoint:" + recoverPoint.value_or(""));
    StoreNow(kLastPlayedKey);
}

void PlatformContext::ReadStoredTimes() {
    const std::optional<DateTime> played = StoredTime(kLastPlayedKey);
    // The key is written on pause and on quit, not here. A run that ended without either still
    // counts as a first run the next time, and so does a stored time that cannot be read.
    isFirstRun = !played;
    lastPlayed = played.value_or(Time::UtcNow());
    const std::optional<DateTime> firstWake = StoredTime(kInstalledKey);
    // Unlike the last play, a missing install time is stored at once, so later runs find the same
    // one.
    installed = firstWake ? *firstWake : StoreNow(kInstalledKey);
}

// The advertising ID joins the banner only when local logging is on. Otherwise Profile::ADID is
// not called at all, which matters because it may create and save a fallback ID.
void PlatformContext::LogBanner() const {
    const bool localLog = Debugger::EnableLocalLog();
    Log::Info("Initialize Debugger");
    Log::Info("Debugger.EnableLocalLog:" + BoolText(localLog));
    Log::Info(
        fmt::format("{0}\n\t{1} ({2}) Version: {3}[r{4}/{5}]{6}\n\tScreen - Width: {7}, Height: {8}\n{0}",
                    std::string(kRuleLength, '='), appID, NativeInterface::GetBundleIdentifier(),
                    NativeInterface::GetBundleVersion(), revision, sharedRevision,
                    localLog ? "\n\tADID: " + Profile::ADID() : "", Screen::Width(), Screen::Height()));
}

// The time is stored even when a recover point is set; just the message to the game is held back.
// OnResume skips its message on the same condition, so the game does not get a resume without a
// pause.
void PlatformContext::OnPause() {
    StoreNow(kLastPlayedKey);
    if (!recoverPoint) object().BroadcastMessage("OnGamePause", true, Receiver::Optional);
}

void PlatformContext::OnResume() {
    if (!recoverPoint) {
        OfferResumeInterstitial();
        object().BroadcastMessage("OnGamePause", false, Receiver::Optional);
        ControlCenter::GetControlCenterInfo();
    }
    // Cleared after the test above, so one recover point excuses one return. The session clock
    // restarts in either case, and ElapseTime then counts from this resume.
    recoverPoint.reset();
    Profile::UpdateSessionStartTime();
}

Routine PlatformContext::coEchoInput() {
    for (;;) {
        // With several fingers down, the first touch alone is logged, once per frame for as long
        // as it lasts.
        if (!Input::Touches().empty()) {
            const Touch& touch = Input::Touches().front();
            Debugger::Log(fmt::format("EI] {} ({},{})", kPhaseNames.at(static_cast<size_t>(touch.phase)),
                                      touch.position.x, touch.position.y));
        }
        co_await NextFrame{};
    }
}

Routine PlatformContext::coRecordFPS() {
    for (;;) {
        const int64_t firstFrame = Time::FrameCount();
        const double start = Time::RealTime();
        co_await Seconds{kFpsPeriodSeconds};
        // Divides by the time that really passed, because the wait may run past two seconds: 121
        // frames in 2.02 seconds give 59.9, which is recorded as 60.
        const double fps = static_cast<double>(Time::FrameCount() - firstFrame) / (Time::RealTime() - start);
        Profile::UpdateFPSHistory(static_cast<float>(std::nearbyint(fps)));
    }
}

}  // namespace pinloop

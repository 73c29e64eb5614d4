/*
 * Finds out whether to prompt the player about a newer version in the store. IsStoreUpdated gets
 * the shared helper, creating it on first use, and starts a routine that fetches the store page,
 * reads a version from it and compares it with the running one. The answer is true at most about
 * once a day, which rests on a check time kept in the preferences. The callback is answered in
 * each case, with false when offline.
 */
#include "monetisation/update/store_update_checker.h"

#include "engine/core/text.h"
#include "engine/data/prefs.h"
#include "engine/data/settings.h"
#include "engine/net/web_request.h"
#include "engine/runtime/application.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "foundation/diagnostics/debugger.h"
#include "monetisation/update/store_version.h"
#include "platform/core/platform.h"
#include "platform/native/native_interface.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

struct CheckerState {
    Ref<StoreUpdateHelper> instance;
};

// Nothing for an answer that leaves the day unmarked.
using VersionReader = std::optional<std::string> (*)(std::string_view answer);

// The arguments are taken by value because the routine is suspended during the request, when the
// caller's own objects may be gone.
Routine CheckVersion(std::string url, VersionReader readVersion, StoreUpdateHelper::Callback result) {
    bool due = false;
    if (StandIn::IsOnline()) {
        const WebRequest request = WebRequest::Get(url);
        co_await request;
        Debugger::Log("Store URL : " + url);
        // A failed request still counts as an answer, so it marks the day; only a reader that
        // returns nothing leaves it unmarked.
        const std::optional<std::string> version = request.error().empty() ? readVersion(request.text()) : "";
        // The day is tested before SetPrefs below renews it; the other way round, the stored time
        // would be fresh and no prompt would be due.
        due = version && DeservesPrompt(*version, Application::Version()) &&
              StoreUpdateHelper::IsFirstCheckToday();
        if (version) StoreUpdateHelper::SetPrefs();
    }
    Platform::SafeCallback(result, due);
}

}  // namespace

void StoreUpdateHelper::Describe(TypeInfo& type) {
    type.Static("SetPrefs", &SetPrefs)
        .Static("GoogleUrl", &GoogleUrl)
        .Static("AppleUrl", &AppleUrl)
        .Static("IsFirstCheckToday", &IsFirstCheckToday);
}

void StoreUpdateHelper::RunChecker(Callback result) { StartRoutine(GoogleVersionCheck(std::move(result))); }

std::string StoreUpdateHelper::GoogleUrl() {
    return Settings::GetString("host.googleStore") +
           "/store/apps/details?id=" + UrlEscape(NativeInterface::GetBundleIdentifier()) + "&hl=en";
}

std::string StoreUpdateHelper::AppleUrl() {
    return Settings::GetString("host.appleStore") +
           "/lookup?bundleId=" + UrlEscape(NativeInterface::GetBundleIdentifier());
}

Routine StoreUpdateHelper::GoogleVersionCheck(Callback result) {
    // The wrapping makes any Google page count as an answer, so the day is marked whatever version
    // is found. The Apple reader can itself return nothing.
    const VersionReader read = [](std::string_view page) { return std::optional(VersionOnGooglePage(page)); };
    return CheckVersion(GoogleUrl(), read, std::move(result));
}

Routine StoreUpdateHelper::AppleVersionCheck(Callback result) {
    return CheckVersion(AppleUrl(), VersionInAppleLookup, std::move(result));
}

bool StoreUpdateHelper::IsFirstCheckToday() {
    // With no stored time the fallback text is parsed instead; whatever fails to parse counts as
    // never checked, and the check is due.
    const std::optional<DateTime> lastCheck = DateTime::Parse(Prefs::GetString(kDayKey, "NONE"), kDayPattern);
    // Compares elapsed time with 24 hours, not calendar dates.
    return !lastCheck || Time::LocalNow() - *lastCheck >= std::chrono::days(1);
}

void StoreUpdateHelper::SetPrefs() { Prefs::SetStringAndSave(kDayKey, Time::LocalNow().Format(kDayPattern)); }

std::string StoreUpdateHelper::Right(std::string_view value, size_t maxLength) {
    // Taking the smaller length keeps the unsigned subtraction from wrapping. For "1.2.3" and 3,
    // the copy starts at 5 - 3 = 2 and gives "2.3"; with 9 the whole text comes back.
    return std::string(value.substr(value.size() - std::min(value.size(), maxLength)));
}

StoreUpdateHelper& StoreUpdateChecker::Instance() {
    Ref<StoreUpdateHelper>& instance = State<CheckerState>().instance;
    // The helper is a component, so it needs a scene object to live on; later calls reuse the one
    // kept in the state.
    if (!instance) instance = SceneObject::Create("StoreUpdate").AddComponent<StoreUpdateHelper>();
    return *instance;
}

void StoreUpdateChecker::IsStoreUpdated(StoreUpdateHelper::Callback result) {
    Instance().RunChecker(std::move(result));
}

}  // namespace pinloop

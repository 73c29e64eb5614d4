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

bool IsFirstCheckToday() {
    const std::optional<DateTime> lastCheck =
        DateTime::Parse(Prefs::GetString(StoreUpdateHelper::kDayKey, "NONE"), StoreUpdateHelper::kDayPattern);
    return !lastCheck || Time::LocalNow() - *lastCheck >= std::chrono::days(1);
}

// Nothing for an answer that leaves the day unmarked.
using VersionReader = std::optional<std::string> (*)(std::string_view answer);

Routine CheckVersion(std::string url, VersionReader readVersion, StoreUpdateHelper::Callback result) {
    bool due = false;
    if (StandIn::IsOnline()) {
        const WebRequest request = WebRequest::Get(url);
        co_await request;
        Debugger::Log("Store URL : " + url);
        const std::optional<std::string> version = request.error().empty() ? readVersion(request.text()) : "";
        due = version && DeservesPrompt(*version, Application::Version()) && IsFirstCheckToday();
        if (version) StoreUpdateHelper::SetPrefs();
    }
    Platform::SafeCallback(result, due);
}

}  // namespace

void StoreUpdateHelper::Describe(TypeInfo& type) { type.Static("SetPrefs", &SetPrefs); }

void StoreUpdateHelper::RunChecker(Callback result) { StartRoutine(GoogleVersionCheck(std::move(result))); }

Routine StoreUpdateHelper::GoogleVersionCheck(Callback result) {
    const std::string url = Settings::GetString("host.googleStore") +
                            "/store/apps/details?id=" + UrlEscape(NativeInterface::GetBundleIdentifier()) +
                            "&hl=en";
    const VersionReader read = [](std::string_view page) { return std::optional(VersionOnGooglePage(page)); };
    return CheckVersion(url, read, std::move(result));
}

Routine StoreUpdateHelper::AppleVersionCheck(Callback result) {
    const std::string url = Settings::GetString("host.appleStore") +
                            "/lookup?bundleId=" + UrlEscape(NativeInterface::GetBundleIdentifier());
    return CheckVersion(url, VersionInAppleLookup, std::move(result));
}

void StoreUpdateHelper::SetPrefs() {
    Prefs::SetString(kDayKey, Time::LocalNow().Format(kDayPattern));
    Prefs::Save();
}

std::string StoreUpdateHelper::Right(std::string_view value, size_t maxLength) {
    return std::string(value.substr(value.size() - std::min(value.size(), maxLength)));
}

StoreUpdateHelper& StoreUpdateChecker::Instance() {
    Ref<StoreUpdateHelper>& instance = State<CheckerState>().instance;
    if (!instance) instance = SceneObject::Create("StoreUpdate").AddComponent<StoreUpdateHelper>();
    return *instance;
}

void StoreUpdateChecker::IsStoreUpdated(StoreUpdateHelper::Callback result) {
    Instance().RunChecker(std::move(result));
}

}  // namespace pinloop

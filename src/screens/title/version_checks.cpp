/*
 * Asks a store for its current version and compares it with the running one. Each check passes its
 * address and its reader to CoAskStore, which calls the reader only when the request succeeds. The
 * reader then queues the prompt, clears the stored day of the last prompt, or does nothing if it
 * finds no version.
 */
#include "screens/title/version_checks.h"

#include "engine/data/prefs.h"
#include "engine/net/web_request.h"
#include "engine/runtime/application.h"
#include "foundation/diagnostics/debugger.h"
#include "monetisation/update/store_update_checker.h"
#include "monetisation/update/store_version.h"
#include "screens/store_update/store_update_popup_handler.h"
#include "services/stand_in/stand_in.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

// Cuts before the second dot: "2.13.4" gives "2.13". With one dot or none the search finds nothing
// and the whole text is kept, so "2.13" equals "2.13.4" here.
std::string_view MajorAndMinor(std::string_view version) {
    return version.substr(0, version.find('.', version.find('.') + 1));
}

bool IsOtherRelease(std::string_view storeVersion) {
    return MajorAndMinor(storeVersion) != MajorAndMinor(Application::Version());
}

void ForgetLastPrompt() { Prefs::DeleteKey(StoreUpdateHelper::kDayKey); }

void OnGooglePage(const std::string& page) {
    const std::string version = VersionOnGooglePage(page);
    if (version.empty()) return;
    if (IsOtherRelease(version)) {
        ShowStoreUpdatePopup();
    } else {
        ForgetLastPrompt();
    }
}

void OnAppleLookup(const std::string& answer) {
    Debugger::Log("Store lookup success");
    const std::optional<std::string> version = VersionInAppleLookup(answer);
    if (!version) return;
    // An exact match clears the day. A version that differs only after the second dot, such as
    // 2.13.5 against 2.13.4, takes neither branch.
    if (version->empty() || version == Application::Version()) {
        ForgetLastPrompt();
    } else if (IsOtherRelease(*version)) {
        ShowStoreUpdatePopup();
    }
}

// The address is taken by value, so that the coroutine's own copy outlasts the wait.
Routine CoAskStore(std::string url, void (*onAnswer)(const std::string&)) {
    if (!StandIn::IsOnline()) co_return;
    const WebRequest request = WebRequest::Get(url);
    co_await request;
    Debugger::Log("Store URL : " + url);
    if (request.error().empty()) onAnswer(request.text());
}

}  // namespace

Routine GoogleVersionCheck() { return CoAskStore(StoreUpdateHelper::GoogleUrl(), OnGooglePage); }

Routine AppleVersionCheck() { return CoAskStore(StoreUpdateHelper::AppleUrl(), OnAppleLookup); }

void ShowStoreUpdatePopup() {
    // The day must be tested before SetPrefs marks it, or the prompt would never be queued.
    if (StoreUpdateHelper::IsFirstCheckToday()) Scene::QueuePopup(StoreUpdatePopupHandler::kName);
    StoreUpdateHelper::SetPrefs();
}

}  // namespace pinloop

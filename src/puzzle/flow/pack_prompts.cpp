/*
 * Asks the player for a rating in two popups and opens the review page or a support mail. The
 * answer to the first popup picks the second; its positive button runs the action and sets the
 * "reviewed" preference, which keeps later calls of TryRate from asking.
 */
#include "puzzle/flow/pack_prompts.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/prefs.h"
#include "engine/data/settings.h"
#include "platform/native/native_interface.h"
#include "puzzle/puzzle_host.h"
#include "services/stand_in/browser.h"

namespace pinloop {
namespace {

constexpr std::string_view kReviewedKey = "reviewed";

void OpenReviewPage() {
    PuzzleHost::Get().SetRecoverPoint("tillbox");
    PuzzleHost::Get().OpenReviewPage();
}

// The callback holds its own copy of `onDone`, so it does not depend on the caller's still being
// there when the answer comes. Any button but the positive one leaves the preference unset, and
// the player is asked again another time.
void Offer(POPUP_TYPE type, void (*onAccepted)(), const Action& onDone) {
    PuzzleHost::Get().ShowMessage({.type = type}, [onAccepted, onDone](const PopupParam& answer) {
        if (answer.clickInfo == CLICK_INFO::POSITIVE) {
            onAccepted();
            Prefs::SetInt(kReviewedKey, 1);
            Prefs::Save();
        }
        onDone();
    });
}

}  // namespace

void OpenSupportMail() {
    PuzzleHost& host = PuzzleHost::Get();
    // The last part of the identifier: "com.example.game" gives "game".
    const std::string appName = Split(host.BundleIdentifier(), '.').back();
    const std::string subject =
        fmt::format("[{}/{}/{}]", appName, host.BundleVersion(), NativeInterface::PlatformName());
    host.SetRecoverPoint("support");
    // The subject holds brackets and slashes, so it is escaped before it becomes part of the
    // address.
    Browser::Open("mailto:" + Settings::GetString("support.mail") + "?subject=" + UrlEscape(subject));
}

void TryRate(Action onDone) {
    if (Prefs::GetInt(kReviewedKey) == 1) {
        onDone();
        return;
    }
    PuzzleHost::Get().ShowMessage({.type = POPUP_TYPE::HAVING_RUN}, [onDone](const PopupParam& answer) {
        switch (answer.clickInfo) {
            // Closing the first popup skips the second and stores nothing.
            case CLICK_INFO::CLOSE: onDone(); break;
            case CLICK_INFO::POSITIVE: Offer(POPUP_TYPE::RATE_US, OpenReviewPage, onDone); break;
            default: Offer(POPUP_TYPE::SEND_US_FEEDBACK, OpenSupportMail, onDone); break;
        }
    });
}

// Calls on at once, so that a caller's chain of prompts does not stop here.
void TryCP(Action onDone) { onDone(); }

}  // namespace pinloop

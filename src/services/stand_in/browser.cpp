/*
 * Sorts an address three ways. A store address becomes a sheet with its subject, a web or mail
 * address that names a host or recipient goes to the application, and the rest ends in a sheet
 * that says why nothing opened.
 */
#include "services/stand_in/browser.h"

#include "engine/core/text.h"
#include "engine/runtime/application.h"
#include "services/stand_in/sheet.h"

namespace pinloop {
namespace {

constexpr std::string_view kMailScheme = "mailto:";

bool NamesSomebody(std::string_view afterScheme) {
    return !afterScheme.empty() && !Contains("/?#", afterScheme.substr(0, 1));
}

bool IsStoreAddress(std::string_view url) {
    return url.starts_with("market://") || url.starts_with("itms-apps://");
}

}  // namespace

bool Browser::CanOpen(std::string_view url) {
    for (const std::string_view scheme :
         {std::string_view("https://"), std::string_view("http://"), kMailScheme}) {
        if (url.starts_with(scheme)) return NamesSomebody(url.substr(scheme.size()));
    }
    return false;
}

void Browser::ShowStorePage(const std::string& subject) {
    Sheet::ShowMessage({.name = "StorePageSheet",
                        .title = "App store",
                        .notice = "Test store page: no store is contacted",
                        .body = "On a phone, this opens the store at\n" + subject});
}

void Browser::Open(const std::string& url) {
    // Without a '=', `rfind` gives npos, and npos + 1 wraps round to 0, so the whole address
    // becomes the subject.
    if (IsStoreAddress(url)) {
        // The last value of the query is the app's id or the search words.
        return ShowStorePage(UrlUnescape(url.substr(url.rfind('=') + 1)));
    }
    if (CanOpen(url)) {
        Application::OpenUrl(url);
        return;
    }
    const bool mail = url.starts_with(kMailScheme);
    Sheet::ShowMessage({.name = "UnavailablePageSheet",
                        .title = mail ? "No address to write to" : "No page to open",
                        .notice = "Nothing has been sent anywhere",
                        .body = mail ? "This copy of the game has no e-mail address set up."
                                     : "This copy of the game is not connected to a web site."});
}

}  // namespace pinloop

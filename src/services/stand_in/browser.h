// Opens web pages and mails for the player.
#pragma once

#include <string>

namespace pinloop {

class Browser final {
public:
    // Every host is a setting that may be empty. This is false for an address that was built on such a one,
    // and for a "mailto:" without a recipient.
    static bool CanOpen(std::string_view url);
    // In the user's browser or mail program. When that cannot be, the sheet "UnavailablePageSheet" says so.
    // An address of a phone's store app goes to `ShowStorePage`.
    static void Open(const std::string& url);
    // The sheet "StorePageSheet", for an app's id or for search words.
    static void ShowStorePage(const std::string& subject);
};

}  // namespace pinloop

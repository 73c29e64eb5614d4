/*
 * Builds links into the platform's store, for an app's page or for a keyword search, and hands
 * them to the browser. Both entry points choose the link form by the current store type and do
 * nothing for stores other than Google's and Apple's. Apple links take their host from a setting,
 * with the scheme replaced to suit the link.
 */
#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/settings.h"
#include "foundation/diagnostics/debugger.h"
#include "monetisation/store/iap_helper.h"
#include "monetisation/store/tillbox_context.h"
#include "platform/core/context.h"
#include "platform/native/native_interface.h"
#include "services/stand_in/browser.h"

namespace pinloop {
namespace {

using StoreType = PlatformContext::StoreType;

// The Apple store's site under the given scheme, whichever one the setting names.
std::string AppleSite(std::string_view scheme) {
    constexpr std::string_view kSchemeEnd = "://";
    const std::string site = Settings::GetString("host.appleStore");
    // With a four-letter scheme the marker is found at 4, so the copy starts at 4 + 3 = 7, the
    // first character of the host. A setting without a scheme is used whole.
    const size_t end = site.find(kSchemeEnd);
    return fmt::format("{}://{}", scheme,
                       end == std::string::npos ? site : site.substr(end + kSchemeEnd.size()));
}

void Open(const std::string& url) {
    Debugger::Log("IAPHelper opens " + url);
    Browser::Open(url);
}

}  // namespace

void IAPHelper::OpenStore(std::string_view storeParam, bool reviewPage) {
    Debugger::Log("IAPHelper.OpenStore");
    // Escapes whichever id is chosen, the caller's or this game's own, since it becomes part of a
    // link.
    const auto appOr = [&](std::string_view own) { return UrlEscape(storeParam.empty() ? own : storeParam); };
    const StoreType store = TillboxContext::storeType();
    if (store == StoreType::GoogleStore) {
        Open("market://details?id=" + appOr(NativeInterface::GetBundleIdentifier()));
    } else if (store == StoreType::AppleStore) {
        // Only the Apple link has a review form; reviewPage changes nothing for Google.
        Open(AppleSite("https") + "/app/id" + appOr(Context::ZTPlatform()->storeKey) + "?mt=8" +
             (reviewPage ? "&action=write-review" : ""));
    }
}

void IAPHelper::SearchStore(std::string_view keyword) {
    if (!Debugger::Assert(!keyword.empty(), "IAPHelper.SearchStore - keywork is null")) return;
    Debugger::Log(fmt::format("IAPHelper.SearchStore: {}", keyword));
    const StoreType store = TillboxContext::storeType();
    if (store == StoreType::GoogleStore) {
        Open("market://search?c=apps&q=" + UrlEscape(keyword));
    } else if (store == StoreType::AppleStore) {
        Open(AppleSite("itms-apps") +
             "/WebObjects/MZSearch.woa/wa/search?media=software&submit=media&term=" + UrlEscape(keyword));
    }
}

}  // namespace pinloop

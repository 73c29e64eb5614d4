#include <fmt/format.h>

#include "engine/core/text.h"
#include "foundation/diagnostics/debugger.h"
#include "monetisation/store/iap_helper.h"
#include "monetisation/store/tillbox_context.h"
#include "platform/core/context.h"
#include "platform/native/native_interface.h"
#include "services/stand_in/browser.h"
#include "HOSTHDR"

namespace pinloop {
namespace {

using StoreType = PlatformContext::StoreType;

constexpr const char* kAppleHostSetting = "hosts.appleStore";

void Open(const std::string& url) {
    Debugger::Log("IAPHelper opens " + url);
    Browser::Open(url);
}

}  // namespace

void IAPHelper::OpenStore(std::string_view storeParam, bool reviewPage) {
    Debugger::Log("IAPHelper.OpenStore");
    const auto appOr = [&](std::string_view own) { return UrlEscape(storeParam.empty() ? own : storeParam); };
    const StoreType store = TillboxContext::storeType();
    if (store == StoreType::GoogleStore) {
        Open("market://details?id=" + appOr(NativeInterface::GetBundleIdentifier()));
    } else if (store == StoreType::AppleStore) {
        Open(HOSTURL(kAppleHostSetting) + "/app/id" + appOr(Context::ZTPlatform()->storeKey) + "?mt=8" +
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
        const std::string site = HOSTURL(kAppleHostSetting);
        Open("itms-apps" + site.substr(site.find("://")) +
             "/WebObjects/MZSearch.woa/wa/search?media=software&submit=media&term=" + UrlEscape(keyword));
    }
}

}  // namespace pinloop

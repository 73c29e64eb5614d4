// The requests that show ads and read their configuration.
#include "automation/requests/commands.h"
#include "automation/requests/standalone_ads.h"
#include "automation/server/server.h"
#include "engine/data/json.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/extensions/scene_object_ext.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/ads/configuration.h"
#include "platform/core/context.h"

namespace pinloop::requests {
namespace {

// Keeps the key in the reply with a null value, rather than leaving it out.
template <class T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

Json OrdersJson(const std::vector<Order>& orders) {
    // Starts as an array, so that an empty list is written as [] and not as null.
    Json json = Json::array();
    for (const Order& order : orders) {
        json.push_back({{"adNetwork", order.adNetwork},
                        {"adType", NameOf(order.adType)},
                        {"primaryKey", order.primaryKey},
                        {"placementID", OrNull(order.placementID)},
                        {"label", OrNull(order.label)}});
    }
    return json;
}

Json ZonesJson(const ZoneList& zones) {
    Json json = Json::array();
    for (const InterstitialZone& zone : zones) {
        json.push_back({{"Name", zone.Name}, {"When", NameOf(zone.When)}, {"Interval", zone.Interval}});
    }
    return json;
}

}  // namespace

JobResponse AdShow(const Params& params) {
    // The component lives on the server's object and is made on the first call; later calls use
    // the same one.
    auto& ads = SceneObjectExt::GetOrCreateComponent<StandaloneAds>(Ref<Server>(Server::Find())->object());
    const std::string adType = params.Text("adtype");
    const std::string network = params.Text("network");
    const std::string unit = params.Text("key1");
    if (adType == "banner") {
        ads.ShowBanner(network, unit);
    } else if (adType == "interstitial") {
        ads.ShowInterstitial(network, unit);
    } else if (adType == "video") {
        ads.CreateVideo(network, unit);
    } else {
        // An unknown type is only logged: the driver still gets the success reply below.
        Debugger::LogError("Unknown adType: " + adType);
    }
    return StringResponse();
}

// "mname" must be "show_ad", "p1" is the ad type and "p2" goes to the ad manager. Another method
// name is logged, while another ad type is passed over silently; the reply is the same in each
// case.
JobResponse CallAdManagerMethod(const Params& params) {
    const std::string method = params.Text("mname");
    const std::string adType = params.Text("p1");
    if (method != "show_ad") {
        Debugger::LogError("Unknown method name in AdManagerV4 : " + method);
    } else if (adType == "interstitial") {
        Context::AdManager()->ShowInterstitial(params.Text("p2"), /*isEnter=*/true);
    } else if (adType == "video") {
        Context::AdManager()->ShowVideo(params.Text("p2"));
    }
    // The ad manager gives no result back.
    return StringResponse(R"({"result":"False"})");
}

JobResponse GetAdConfig(const Params&) {
    const Configuration* config = AdManager::Config();
    // `Job::Process` turns this into an error reply with status 13.
    if (!config) throw std::runtime_error("The ad configuration is not loaded.");
    // Null when the configuration has no zone list, which differs from [] for an empty one.
    const Json zones = config->zoneList ? ZonesJson(*config->zoneList) : Json();
    const Json whole = {{"order", OrdersJson(config->order)}, {"zoneList", zones}};
    // The zones appear twice, inside "config" and beside it. The whole is sent as a text, so a
    // driver has to parse the reply's value as JSON once more.
    return StringResponse(JsonText({{"config", whole}, {"zoneList", zones}}));
}

}  // namespace pinloop::requests

// The ad units, and the interstitial zones that the remote configuration sends. An input is read as both.
#include "fuzz/fuzz_target.h"
#include "fuzz/store_game.h"
#include "monetisation/ads/configuration.h"

namespace pinloop {
namespace {

void CheckOrders(const Configuration& config) {
    for (const Order& order : config.order) {
        // Looks each order up by its own type and network, so an order that was loaded but cannot
        // be found is a finding.
        Require(config.GetOrdersByFilter(order.adType, order.adNetwork).has_value(), "an order can be found");
        Require(!order.IsUsed() || !order.primaryKey.empty(), "an order in use names its unit");
    }
}

void CheckZones(const Configuration& config) {
    using enum InterstitialZone::WHEN;
    for (const InterstitialZone& zone : *config.zoneList) {
        Require(!zone.ToString().empty(), "a zone can be logged");
        // Zones set to NONE are exempt from the lookup. For the others the flag separates IN from
        // the remaining case.
        Require(zone.When == NONE || config.IsMatchCondition(zone.Name, zone.When == IN),
                "a zone can be found");
    }
}

class AdConfiguration final : public FuzzTarget {
    Inputs Seeds() override {
        return {ShippedFile("adconfig.android.json"), ShippedFile("InterstitialZone.json"),
                R"({"order":[{"adNetwork":"x","adType":"NONE","placementID":["a"],"primaryKey":"None"}]})",
                R"([{"Name":"x","When":2,"Interval":1.5}])"};
    }

    void Run(std::string_view bytes) override {
        // Bytes that are no configuration leave a default one, so the zones are still read and
        // checked. The zone list is then replaced by whatever the same bytes give as zones,
        // possibly null.
        Configuration config = Configuration::LoadFromJson(bytes).value_or(Configuration());
        std::string error;
        config.zoneList = ParseZoneList(bytes, error);
        Require(config.zoneList || !error.empty(), "a refusal has a reason");
        // Validate must not report success while the zone list is null.
        Require(config.zoneList || config.Validate() != "success", "a configuration needs its zones");

        CheckOrders(config);
        if (config.zoneList) CheckZones(config);
    }

    // Built once with the target and shared by all inputs.
    StoreGame game_;
};

}  // namespace

std::unique_ptr<FuzzTarget> AdConfigurationTarget() { return std::make_unique<AdConfiguration>(); }

}  // namespace pinloop

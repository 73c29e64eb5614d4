// The ad configuration: which ad units exist, and where an interstitial may be shown.
#pragma once

#include "monetisation/ads/ad_type.h"
#include "monetisation/ads/interstitial_zone.h"

namespace pinloop {

class TypeInfo;

// One ad unit.
struct Order {
    // An empty unit id, or "none" in any letter case, switches the order off.
    bool IsUsed() const;

    std::string adNetwork;
    AdType adType = AdType::NONE;
    // The ad unit id.
    std::string primaryKey;
    std::optional<std::vector<std::string>> placementID;
    std::optional<std::string> label;
};

class Configuration final {
public:
    static constexpr int ADMANAGER_VERSION = 3;

    static void Describe(TypeInfo& type);

    // Reads the orders and the zones anew. Nothing when the orders are missing or wrong.
    static std::optional<Configuration> GetConfig();
    static std::optional<std::string> ResourceJson();
    // Text that is not JSON gives a configuration without orders, and a wrong order gives none.
    static std::optional<Configuration> LoadFromJson(std::string_view text);
    // This is the first run of this version of the game.
    static bool GetVersionChanged();

    // Also fetches the remote list, which takes effect at the next start.
    void UpdateZoneList();

    // The first match, or null.
    const InterstitialZone* GetZoneByCondition(std::string_view zone, bool isEnter) const;
    bool IsMatchCondition(std::string_view zone, bool isEnter) const;
    // Nothing in place of an empty list.
    std::optional<std::vector<Order>> GetOrdersByFilter(AdType adType,
                                                        std::optional<std::string_view> network = {}) const;
    // "success", or what is wrong.
    std::string Validate() const;

    std::vector<Order> order;
    std::optional<ZoneList> zoneList;
};

}  // namespace pinloop

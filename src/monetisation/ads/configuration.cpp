/*
 * Reads the ad units from one JSON resource and the interstitial rules from the preferences or a
 * second resource, then answers lookups over both. GetConfig is the full path: ResourceJson gives
 * the text, LoadFromJson turns it into orders, and UpdateZoneList fills in the rules and starts
 * the remote fetch. A configuration made by LoadFromJson alone has no zoneList, so zone lookups
 * find nothing and Validate reports an error.
 */
#include "monetisation/ads/configuration.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/text.h"
#include "engine/data/json.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/diagnostics/json_error.h"
#include "foundation/tasks/task_manager.h"
#include "monetisation/ads/remote_zone_list.h"
#include "monetisation/enum_names.h"
#include "platform/native/native_interface.h"

namespace pinloop {
namespace {

constexpr std::string_view kOrdersResource = "adconfig.android";
constexpr std::string_view kZonesResource = "InterstitialZone";
constexpr std::string_view kReaderName = "AdManager.LoadFromJson";

Order ReadOrder(const Json& json) {
    Order order{.adNetwork = json.at("adNetwork"),
                .adType = MemberNamed(json.at("adType"), AdType::VIDEO),
                .primaryKey = json.at("primaryKey")};
    // The key must be present but may be null, which leaves placementID unset. A missing key
    // throws, and LoadFromJson then rejects the whole configuration.
    const Json& placements = json.at("placementID");
    if (!placements.is_null()) order.placementID = placements.get<std::vector<std::string>>();
    return order;
}

// Turns an empty list into nothing, so a list loaded through here has at least one rule.
std::optional<ZoneList> UnlessEmpty(ZoneList zones) {
    if (!Debugger::Assert(!zones.empty(), "Configuration.LoadZoneList zone is null or empty!!"))
        return std::nullopt;
    return zones;
}

std::optional<ZoneList> ZoneListFromPrefs() {
    std::string error;
    if (auto zones = ParseZoneList(Prefs::GetString(kZoneListKey), error))
        return UnlessEmpty(std::move(*zones));
    Debugger::LogError("Promotion.UpdateZoneListByPrefs JsonDeserializationException : " + error);
    return std::nullopt;
}

std::optional<ZoneList> ZoneListFromResource() {
    const std::string text = Resources::LoadText(kZonesResource).value_or("");
    if (!Debugger::Assert(!text.empty(), "Configuration.LoadZoneList zonelist is null or empty!!"))
        return std::nullopt;

    std::string error;
    std::optional<ZoneList> zones = ParseZoneList(text, error);
    if (!zones) {
        LogJsonError(kReaderName, error);
        return std::nullopt;
    }
    // Saving the text lets the next start of the same version read it from the preferences, where
    // a fetched list may have replaced it. The check comes before zones is moved from below.
    if (!zones->empty()) Prefs::SetString(kZoneListKey, text);
    return UnlessEmpty(std::move(*zones));
}

}  // namespace

bool Order::IsUsed() const { return !primaryKey.empty() && ToLower(primaryKey) != "none"; }

void Configuration::Describe(TypeInfo& type) {
    type.Static("GetConfig", &GetConfig)
        .Static("LoadFromJson", &LoadFromJson)
        .Static("GetVersionChanged", &GetVersionChanged)
        .Static("ResourceJson", &ResourceJson);
}

std::optional<Configuration> Configuration::GetConfig() {
    const std::optional<std::string> text = ResourceJson();
    std::optional<Configuration> config = text ? LoadFromJson(*text) : std::nullopt;
    // Runs only when the orders were read, so a failed read starts no remote fetch either.
    if (config) config->UpdateZoneList();
    return config;
}

std::optional<std::string> Configuration::ResourceJson() {
    std::optional<std::string> text = Resources::LoadText(kOrdersResource);
    if (!text) Debugger::LogError(fmt::format("adconfig not found : {}", kOrdersResource));
    return text;
}

std::optional<Configuration> Configuration::LoadFromJson(std::string_view text) try {
    Debugger::Log(fmt::format("json: {}", text));
    Configuration config;
    std::string error;
    const std::optional<Json> json = ParseJson(text, &error);
    if (!json) {
        LogJsonError(kReaderName, error);
        return config;
    }
    // A missing "order" makes at throw, and a value that is not an array makes get_ref throw. Both
    // end in the handler below and give no configuration.
    for (const Json& entry : json->at("order").get_ref<const Json::array_t&>()) {
        config.order.push_back(ReadOrder(entry));
    }
    return config;
} catch (const std::exception& error) {
    Debugger::LogError(std::string("The ad configuration is wrong: ") + error.what());
    return std::nullopt;
}

// With nothing stored the old version counts as "1.0.0", so a first run of 1.2.0 is a change,
// while a first run of 1.0.0 is not.
bool Configuration::GetVersionChanged() {
    // The profile stores the running version only after the ad manager has woken.
    return Prefs::GetString("CurrentVersion", "1.0.0") != NativeInterface::GetBundleVersion();
}

void Configuration::UpdateZoneList() {
    // After a version change the stored list is passed over for the resource, so rules shipped
    // with the new version take effect.
    const bool stored = Prefs::HasKey(kZoneListKey) && !GetVersionChanged();
    zoneList = stored ? ZoneListFromPrefs() : ZoneListFromResource();
    if (!TaskManager::StartRoutine(UpdateZoneListByRemoteConfig())) {
        Debugger::LogError("Configuration UpdateZoneListByRemoteConfig could not be started");
    }
}

const InterstitialZone* Configuration::GetZoneByCondition(std::string_view zone, bool isEnter) const {
    if (!zoneList) return nullptr;
    const auto when = isEnter ? InterstitialZone::WHEN::IN : InterstitialZone::WHEN::OUT;
    for (const InterstitialZone& rule : *zoneList) {
        // The pointer refers into zoneList, so it is valid only until that list changes or the
        // configuration is destroyed. With two rules for the same zone and direction, the earlier
        // one wins.
        if (rule.IsStatusMatch(zone, when)) return &rule;
    }
    return nullptr;
}

bool Configuration::IsMatchCondition(std::string_view zone, bool isEnter) const {
    return GetZoneByCondition(zone, isEnter) != nullptr;
}

std::optional<std::vector<Order>> Configuration::GetOrdersByFilter(
    AdType adType, std::optional<std::string_view> network) const {
    std::vector<Order> found;
    for (const Order& entry : order) {
        // Without a network, orders of every network match. IsUsed is not checked, so the result
        // can include orders that are switched off.
        if (entry.adType == adType && (!network || entry.adNetwork == *network)) found.push_back(entry);
    }
    if (found.empty()) return std::nullopt;
    return found;
}

std::string Configuration::Validate() const {
    if (!zoneList) return "Error: zoneList is null";
    // Orders of type NONE are passed over. An empty order list also gives "success", since all_of
    // holds for no elements.
    const bool ours = std::ranges::all_of(order, [](const Order& entry) {
        return entry.adType == AdType::NONE || entry.adNetwork == AdNetworkId;
    });
    return ours ? "success" : fmt::format("Error: {} is not exist!", AdNetworkId);
}

}  // namespace pinloop

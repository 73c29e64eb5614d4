/*
 * Reads the shop items and inventory items of the "catalogue" resource into a Catalogue. Load
 * parses the text and passes each entry to ReadShopItem or ReadInventoryItem. Whatever they throw
 * ends in its one handler, so a single wrong entry leaves the whole catalogue empty.
 */
#include "monetisation/catalogue/catalogue.h"

#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "foundation/diagnostics/debugger.h"
#include "monetisation/enum_names.h"

namespace pinloop {
namespace {

InventoryItem ReadInventoryItem(const Json& json) {
    // All five fields are required, since at throws for a missing key.
    return {.id = json.at("id"),
            .name = json.at("name"),
            .count = json.at("count"),
            .consumable = json.at("consumable"),
            .hidden = json.at("hidden")};
}

ShopItem ReadShopItem(const Json& json) {
    ShopItem item{.id = json.at("id"),
                  .type = MemberNamed(json.value("type", "Cash2Item"), ItemType::Action2Item),
                  .icon = json.at("icon"),
                  .productType = MemberNamed(json.at("productType"), ProductType::Subscription),
                  .name = json.at("name"),
                  .description = json.at("description"),
                  .enabled = json.value("enabled", true),
                  .price = json.at("price"),
                  .productId = json.at("productId")};
    // The "rewards" key must be present, but its list may be empty.
    for (const Json& reward : json.at("rewards")) {
        item.rewards.push_back({reward.at("itemId"), reward.at("count")});
    }
    return item;
}

}  // namespace

Catalogue Catalogue::Load() try {
    std::string error;
    // A missing resource becomes empty text, which is not valid JSON, so it reaches the handler
    // through the throw below.
    const std::optional<Json> json = ParseJson(Resources::LoadText("catalogue").value_or(""), &error);
    if (!json) throw std::invalid_argument(error);

    // Filled locally, so a failure halfway discards the entries already read.
    Catalogue catalogue;
    for (const Json& item : json->at("shopItems")) catalogue.shopItems.push_back(ReadShopItem(item));
    for (const Json& item : json->at("inventoryItems")) {
        catalogue.inventoryItems.push_back(ReadInventoryItem(item));
    }
    return catalogue;
} catch (const std::exception& error) {
    Debugger::LogError(std::string("The catalogue cannot be read: ") + error.what());
    return {};
}

}  // namespace pinloop

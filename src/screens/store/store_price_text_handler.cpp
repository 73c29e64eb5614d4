/*
 * Turns a catalogue entry into price text and keeps a label up to date with it. While the object
 * is enabled, a routine looks the entry up again every second and rewrites the label, so a store
 * price that arrives late appears without an event.
 */
#include "screens/store/store_price_text_handler.h"

#include "engine/core/text.h"
#include "monetisation/store/tillbox_context.h"
#include "platform/core/context.h"
#include "ui/text/text_mesh_ext.h"

namespace pinloop {
namespace {

constexpr float kFirstRefreshSeconds = 0.1f, kRefreshSeconds = 1;

bool BelongsToPrice(char c) {
    constexpr std::string_view kPunctuation = ".,+ \t\r\n";
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || kPunctuation.find(c) != std::string_view::npos;
}

}  // namespace

std::string StorePriceTextHandler::PriceText(const ShopItem& item) {
    if (item.GetServerPrice() == item.GetPrice()) return "USD " + item.GetPrice();
    std::string price(Trim(item.GetServerPrice()));
    // "$4.99" becomes "4.99", and "CA$4.99" becomes "CA4.99", because capital letters stay.
    std::erase_if(price, std::not_fn(BelongsToPrice));
    return price;
}

Routine StorePriceTextHandler::CoRefresh() {
    co_await Seconds{kFirstRefreshSeconds};
    while (true) {
        SetUpPriceText();
        co_await Seconds{kRefreshSeconds};
    }
}

void StorePriceTextHandler::SetUpPriceText() {
    // An id that is not found leaves the label's last text standing.
    if (const ShopItem* item = Context::Tillbox()->GetShopItemByID(iapName_)) ShowPriceOf(*item);
}

void StorePriceTextHandler::ShowPriceOf(const ShopItem& item) {
    priceText_->SetText(PriceText(item));
    TextSetScaleExt::SetTextScale(*priceText_, DEFAULTPRICETEXTLENGTH);
}

}  // namespace pinloop

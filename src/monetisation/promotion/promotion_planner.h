// A schedule of store promotions: discounts, gifts and events, each for a time, a region and a kind of
// player.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/date_time.h"
#include "monetisation/catalogue/shop_item.h"

namespace pinloop {

// The game has no source of schedules yet, so every query answers null until somebody sets them.
class PromotionPlanner final {
public:
    struct Plan {
        enum class Repeat { None, Daily };
        enum class TargetDevice { None, iPhone, iPad, Google, Amazon };
        enum class TargetUser { All, New, Existing };
        enum class ItemTag { None, Value, Pop, Super };

        struct Item {
            bool IsValue() const { return tag == ItemTag::Value; }
            bool IsPop() const { return tag == ItemTag::Pop; }
            bool IsSuper() const { return tag == ItemTag::Super; }
            // Null when the catalogue lacks it.
            ShopItem* AsShopItem() const;

            // The id of a catalogue entry.
            std::string item;
            // The advertised saving.
            float save = 0;
            ItemTag tag = ItemTag::None;
        };

        static constexpr std::string_view kDiscount = "discount", kGift = "gift", kEvent = "event";

        static TargetDevice CurrentDeviceType();

        bool IsActive() const;
        bool IsTemporal() const { return begin != defaultDateTime(); }
        DateTime Now() const;
        // Zero for a plan without a window.
        DateTime::Duration EndsAfter() const;
        float GetSaveForItem(std::string_view itemId) const;

        bool GiftDelivered() const;
        // Grants the items, once, and saves them together with the mark of their delivery.
        void DeliverGift() const;

        std::string name;
        std::string type;
        bool useUTC = false;
        // Both ends belong to the window. Of a daily plan only the times of day count, and one that ends at
        // an
        // earlier time than it begins runs overnight.
        DateTime begin = defaultDateTime();
        DateTime end = defaultDateTime();
        Repeat repeat = Repeat::None;
        std::vector<Item> items;
        // Nothing stands for everywhere, and for every store.
        std::optional<std::vector<std::string>> regions;
        std::optional<std::vector<TargetDevice>> devices;
        std::string text;
        // A new player is one who installed the game within the window.
        TargetUser user = TargetUser::All;
    };

    // The `begin` of a plan without a window.
    static DateTime defaultDateTime() { return {1, 1, 1}; }

    static void SetSchedules(std::vector<Plan> plans);
    // Answers whether there are schedules.
    static void LoadSchedules(const std::function<void(bool)>& callback);

    // The first active discount and gift, or null. The pointers are good until the schedules are replaced.
    static const Plan* CurrentPlan();
    static const Plan* CurrentGift();
    static std::optional<std::vector<const Plan*>> CurrentEvent();
};

}  // namespace pinloop

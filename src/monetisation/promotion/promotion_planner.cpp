/*
 * Picks the promotions that apply at this moment from a list held in shared state. SetSchedules
 * fills the list; each query then filters it by type and by Plan::IsActive, which checks delivery,
 * player, device and region, and time. Nothing is cached, so an answer can change from one call to
 * the next. Delivering a gift leaves a mark in the preferences, which takes that gift out of later
 * queries.
 */
#include "monetisation/promotion/promotion_planner.h"

#include <algorithm>

#include "engine/data/prefs.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "foundation/diagnostics/debugger.h"
#include "monetisation/store/tillbox_context.h"
#include "monetisation/wallet/wallet.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/native/native_interface.h"

namespace pinloop {
namespace {

using Plan = PromotionPlanner::Plan;

// Empty until SetSchedules is called, which is not the same as a list without plans: CurrentEvent
// answers nullopt for the first and an empty vector for the second.
struct Schedules {
    std::optional<std::vector<Plan>> plans;
};

// The name alone identifies a gift, so two gifts of one name share a mark, and a renamed gift
// counts as undelivered.
std::string DeliveredKey(const Plan& plan) { return "PromotionPlanner." + plan.name; }

constexpr DateTime::Duration kDay = std::chrono::hours(24);

DateTime::Duration TimeOfDay(DateTime time) { return time - time.date(); }

// A daily window that begins later in the day than it ends runs past midnight.
bool CrossesMidnight(const Plan& plan) { return TimeOfDay(plan.begin) > TimeOfDay(plan.end); }

template <class Time>
bool IsWithin(Time time, Time begin, Time end) {
    return begin <= time && time <= end;
}

template <class Value>
bool Admits(const std::optional<std::vector<Value>>& limit, const Value& value) {
    // No list admits everything, but an empty list admits nothing.
    return !limit || std::ranges::count(*limit, value) > 0;
}

bool IsForThisPlayer(const Plan& plan) {
    if (plan.user == Plan::TargetUser::All) return true;
    const bool isNew = IsWithin(Context::ZTPlatform()->installed.date(), plan.begin, plan.end);
    // New needs isNew to be true and Existing needs it to be false; one comparison covers both
    // because All has already returned.
    return isNew == (plan.user == Plan::TargetUser::New);
}

// The region limit applies on every store. The device limit is skipped when the current store maps
// to None.
bool IsForThisDevice(const Plan& plan) {
    const Plan::TargetDevice device = Plan::CurrentDeviceType();
    return Admits(plan.regions, NativeInterface::GetCurrentLocaleID()) &&
           (device == Plan::TargetDevice::None || Admits(plan.devices, device));
}

bool IsOnNow(const Plan& plan) {
    if (!plan.IsTemporal()) return true;
    if (plan.repeat == Plan::Repeat::None) return IsWithin(plan.Now(), plan.begin, plan.end);
    const DateTime::Duration now = TimeOfDay(plan.Now());
    // For a window from 22:00 to 02:00, 23:00 passes the first test and 01:00 the second, while
    // 12:00 fails both. A plain range test would never hold here, as the begin is the larger
    // value.
    if (CrossesMidnight(plan)) return now >= TimeOfDay(plan.begin) || now <= TimeOfDay(plan.end);
    return IsWithin(now, TimeOfDay(plan.begin), TimeOfDay(plan.end));
}

std::optional<std::vector<const Plan*>> ActivePlans(std::string_view type) {
    const auto& plans = State<Schedules>().plans;
    if (!plans) return std::nullopt;
    std::vector<const Plan*> active;
    for (const Plan& plan : *plans) {
        if (plan.type == type && plan.IsActive()) active.push_back(&plan);
    }
    return active;
}

const Plan* FirstActivePlan(std::string_view type) {
    const auto active = ActivePlans(type);
    // Where several plans are active, their order in the schedule decides.
    return active && !active->empty() ? active->front() : nullptr;
}

}  // namespace

ShopItem* Plan::Item::AsShopItem() const { return Context::Tillbox()->GetShopItemByID(item); }

Plan::TargetDevice Plan::CurrentDeviceType() {
    switch (TillboxContext::storeType()) {
        case PlatformContext::StoreType::GoogleStore: return TargetDevice::Google;
        case PlatformContext::StoreType::AmazonStore: return TargetDevice::Amazon;
        default: return TargetDevice::None;
    }
}

bool Plan::IsActive() const {
    return !GiftDelivered() && IsForThisPlayer(*this) && IsForThisDevice(*this) && IsOnNow(*this);
}

DateTime Plan::Now() const { return useUTC ? Time::UtcNow() : Time::LocalNow(); }

// Meant for a plan that is on: once the end has passed, the result can be negative.
DateTime::Duration Plan::EndsAfter() const {
    if (!IsTemporal()) return DateTime::Duration::zero();
    if (repeat == Repeat::None) return end - Now();
    const DateTime::Duration now = TimeOfDay(Now());
    // For 22:00 to 02:00, at 23:00 the end is on the next day: 2 - 23 + 24 gives 3 hours. At 01:00
    // the window's last day has come, and 2 - 1 gives 1 hour without the extra day.
    const bool endsTomorrow = CrossesMidnight(*this) && now >= TimeOfDay(begin);
    return TimeOfDay(end) - now + (endsTomorrow ? kDay : DateTime::Duration::zero());
}

float Plan::GetSaveForItem(std::string_view itemId) const {
    const auto found = std::ranges::find(items, itemId, &Item::item);
    return found == items.end() ? 0 : found->save;
}

// Other types never count as delivered, so this check in IsActive holds back gifts alone.
bool Plan::GiftDelivered() const { return type == kGift && Prefs::HasKey(DeliveredKey(*this)); }

void Plan::DeliverGift() const {
    if (GiftDelivered()) return;
    for (const Item& gift : items) {
        const ShopItem* entry = gift.AsShopItem();
        if (Debugger::Assert(entry != nullptr, "PromotionPlanner gift not found : " + gift.item)) {
            Wallet::Gain(*entry, kGift);
        }
    }
    // Set after the loop, also when an item was missing from the catalogue and skipped, so the
    // gift is not tried again.
    Prefs::SetInt(DeliveredKey(*this), 1);
    Wallet::Save();
}

void PromotionPlanner::SetSchedules(std::vector<Plan> plans) { State<Schedules>().plans = std::move(plans); }

void PromotionPlanner::LoadSchedules(const std::function<void(bool)>& callback) {
    // Loads nothing itself; a list that was set but has no plans still answers true.
    Platform::SafeCallback(callback, State<Schedules>().plans.has_value());
}

const Plan* PromotionPlanner::CurrentPlan() { return FirstActivePlan(Plan::kDiscount); }

const Plan* PromotionPlanner::CurrentGift() { return FirstActivePlan(Plan::kGift); }

std::optional<std::vector<const Plan*>> PromotionPlanner::CurrentEvent() { return ActivePlans(Plan::kEvent); }

}  // namespace pinloop

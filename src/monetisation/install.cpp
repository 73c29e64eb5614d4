/*
 * Connects the monetisation layer to the rest of the game. InstallMonetisation adds the store and
 * ad components to the module, then offers three small adapters under interfaces that the lower
 * layers know, so those layers can ask for ads or hand over gifts without depending on this one.
 * The adapters keep no state and look up the manager, the store or the wallet at each call.
 */
#include "monetisation/install.h"

#include "engine/runtime/state.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/store/iap_helper.h"
#include "monetisation/store/tillbox.h"
#include "monetisation/store/tillbox_context.h"
#include "monetisation/update/store_update_checker.h"
#include "monetisation/wallet/wallet.h"
#include "platform/control_center/gift_receiver.h"
#include "platform/core/context.h"
#include "platform/core/hosts.h"
#include "platform/core/module.h"
#include "ui/ui_ads.h"

namespace pinloop {
namespace {

// The boot screens run before the module object exists, so the manager may be missing.
class AdsForUi final : public UiAds {
public:
    bool IsRich() override { return Tillbox::IsRich(); }
    bool Running() override { return Context::AdManager() && Context::AdManager()->Running(); }
    int GetBannerHeightInPixel() override { return AdManager::GetBannerHeightInPixel(); }

    bool IsBannerVisible() override {
        // Either the manager or its banner may be missing, and both cases count as not visible.
        const Banner* banner = Context::AdManager() ? Context::AdManager()->BannerInst() : nullptr;
        return banner && banner->IsVisible();
    }

    bool IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) override {
        return Context::AdManager() && Context::AdManager()->IsPossibleToShowInterstitial(zone, isEnter);
    }

    void ShowInterstitial(const std::string& zone, bool isEnter, std::function<void(bool)> onClose) override {
        // Without a manager the base class takes the call, together with the ownership of onClose.
        if (!Context::AdManager()) return UiAds::ShowInterstitial(zone, isEnter, std::move(onClose));
        Context::AdManager()->ShowInterstitial(zone, isEnter, std::move(onClose));
    }
};

class AdsOnResume final : public ResumeAdHost {
public:
    bool VideoAdShown() override { return Context::AdManager()->VideoAdShown(); }
    void SetVideoAdShown(bool shown) override { Context::AdManager()->SetVideoAdShown(shown); }
    void ShowInterstitial(const std::string& zone) override {
        Context::AdManager()->ShowInterstitial(zone, /*isEnter=*/true);
    }
};

class GiftsIntoWallet final : public GiftReceiver {
public:
    std::optional<std::string> InventoryItemName(const std::string& id) override {
        // An id that the store does not know and a store that does not exist yet give the same
        // empty answer.
        const InventoryItem* kind =
            Context::Tillbox() ? Context::Tillbox()->GetInventoryItemByID(id) : nullptr;
        return kind ? std::optional(kind->name) : std::nullopt;
    }

    std::optional<std::vector<Reward>> ShopItemRewards(const std::string& id) override {
        const ShopItem* item = Context::Tillbox() ? Context::Tillbox()->GetShopItemByID(id) : nullptr;
        // Empty means that there is no such entry; an entry without rewards gives an empty list
        // instead.
        if (!item) return std::nullopt;
        std::vector<Reward> rewards;
        for (const ShopItem::Package& package : item->rewards)
            rewards.push_back({package.itemId, package.count});
        return rewards;
    }

    // Tests for an entry, not for an amount: an item with count 0 is still held in this sense.
    bool WalletHolds(const std::string& id) override { return Wallet::Get(id) != nullptr; }
    void Gain(const std::string& id, int count, const std::string& where) override {
        Wallet::Gain(id, count, where);
    }
    // Kept apart from Gain, so a receiver can hand over several rewards before it asks for one
    // save.
    void SaveWallet() override { Wallet::Save(); }
};

}  // namespace

void InstallMonetisation() {
    Module::AddComponent<IAPHelper>(ModuleOrder::Store);
    Module::AddComponent<TillboxContext>(ModuleOrder::Store);
    Module::AddComponent<AdManager>(ModuleOrder::Ads);

    // Each pair names the interface first and the adapter that answers for it second.
    Provide<UiAds, AdsForUi>();
    Provide<ResumeAdHost, AdsOnResume>();
    Provide<GiftReceiver, GiftsIntoWallet>();

    Registry::Add<AdManager, Configuration, IAPHelper, StoreUpdateHelper, Tillbox, Wallet>();
}

}  // namespace pinloop

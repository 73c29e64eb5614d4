/*
 * Carries out purchases, restores and reward videos for the screens. A purchase or a restore locks
 * the scene before asking the store, and the answer's callback unlocks it before looking at the
 * result, so a failure gives the screen back too. The caller's own callback runs last, and only
 * after a success. A reward video takes no lock here and reports its outcome either way.
 */
#include "screens/store/shopping.h"

#include "engine/data/prefs.h"
#include "engine/render/text_mesh.h"
#include "foundation/diagnostics/debugger.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/store/store_service.h"
#include "monetisation/store/tillbox.h"
#include "monetisation/store/tillbox_context.h"
#include "monetisation/wallet/wallet.h"
#include "platform/core/context.h"
#include "platform/events/velta_helper.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

// Leaves a scene alone that is no longer locked when the store's answer arrives.
void UnlockScene() {
    if (Scene::IsLocked()) Scene::Unlock();
}

void GrantRestored(std::vector<std::string> ids) {
    // A restore lists catalogue ids, and the inventory is updated by price ids.
    for (std::string& id : ids) {
        // An id that the catalogue does not know is kept as it is and still reaches the inventory.
        if (const ShopItem* item = Context::Tillbox()->GetShopItemByID(id)) id = item->GetPriceID();
    }
    Tillbox::UpdateInventory(ids);
    Prefs::SetInt(Tillbox::kRestoredKey, 1);
    Wallet::Save();
}

}  // namespace

void ShowCoinCount(TextMesh& label) { label.SetText(std::to_string(Wallet::GetItemCount(Wallet::kCoin))); }

void BuyShopItem(const std::string& itemId, Action onBought) {
    Scene::Lock("Loading");
    StoreService::ProcessBuyItem(Context::Tillbox()->GetShopItemByID(itemId),
                                 [onBought = std::move(onBought)](const std::string& result) {
                                     UnlockScene();
                                     if (!IsSuccess(result)) return;
                                     // Tested after a purchase of any item, and before the caller
                                     // hears of it.
                                     if (Tillbox::IsRich()) Context::AdManager()->Stop();
                                     onBought();
                                 });
}

void RestorePurchases(Action onRestored) {
    Scene::Lock("Loading");
    Tillbox::RestoreAllPurchases(
        [onRestored = std::move(onRestored)](const std::string& result, const RestoredIds& ids) {
            UnlockScene();
            // A success without a list of ids counts as a failure, so `ids` is dereferenced only
            // past this check.
            if (!IsSuccess(result) || !ids) {
                Debugger::Log("StorePopupHandler.OnClickRestore Fail : " + result);
                return;
            }
            GrantRestored(*ids);
            onRestored();
        });
}

void OfferRewardVideo(std::string reward, std::function<void(bool rewarded)> onClose) {
    // `onClose` is not called on this path, so a caller must not wait for it.
    if (!Context::AdManager()->IsPossibleToShowVideo()) return;
    Context::AdManager()->ShowVideo(
        "rewardad", [reward = std::move(reward), onClose = std::move(onClose)](bool rewarded) {
            if (rewarded) VELTAHelper::logEvent("REWARD", {reward});
            onClose(rewarded);
        });
}

}  // namespace pinloop

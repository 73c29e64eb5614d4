/*
 * Runs the store popup: it turns the name of a clicked button into a purchase or a reward video,
 * then brings the balance and the buttons up to date. Coin changes go out through one shared event
 * that this popup also listens to, so raising it refreshes its own label along with the other
 * listeners. Free coins pass through a chain of callbacks, from the video to a flying star to the
 * grant, and `fly_` holds off clicks while the star travels.
 */
#include "screens/store/store_popup_handler.h"

#include "engine/runtime/state.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/store/tillbox.h"
#include "monetisation/store/tillbox_context.h"
#include "monetisation/wallet/wallet.h"
#include "platform/core/context.h"
#include "screens/director/director.h"
#include "screens/menu/weekday_gate.h"
#include "screens/store/shopping.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

constexpr WeekdayGate kFreeCoinsGate{"rewardfreecoin"};
constexpr float kStarSpeed = 3;
constexpr float kStarLift = 3;
// The coins rise below the balance, clear of the note that takes the place of the free button.
constexpr float kFreeCoinsTextOffset = 0;

struct StoreEvents {
    Event<> onChangeItemCount;
};

bool IsAppleStore() { return TillboxContext::storeType() == PlatformContext::StoreType::AppleStore; }

}  // namespace

void StorePopupHandler::Describe(TypeInfo& type) {
    IPopupWnd::Describe(type);
    type.Method("OnClick", &StorePopupHandler::OnClick)
        .Method("OnClickRestore", &StorePopupHandler::OnClickRestore)
        .Method("InvalidateCoin", &StorePopupHandler::InvalidateCoin)
        .Method("InvalidateButtons", &StorePopupHandler::InvalidateButtons);
}

Event<>& StorePopupHandler::onChangeItemCount() { return State<StoreEvents>().onChangeItemCount; }

bool StorePopupHandler::FreeHintYet() { return kFreeCoinsGate.IsOpen(); }

void StorePopupHandler::SetFreeHintYet(bool yet) {
    if (yet) return;
    kFreeCoinsGate.Close();
    // The day's mark and the day's coins reach the disk together.
    Wallet::Save();
}

void StorePopupHandler::Awake() { onChangeItemCount().Add(this, &StorePopupHandler::InvalidateCoin); }

void StorePopupHandler::OnShow(const Any&) {
    InvalidateCoin();
    // Decided only when the popup is shown: a video that becomes ready later does not bring the
    // button out until the next showing.
    rewardFreeHintObj->SetActive(Context::AdManager()->IsPossibleToShowVideo() && FreeHintYet());
    btnRestore->SetActive(IsAppleStore());
    if (btnAdfree && Wallet::GetItemCount(kAdFreeId) != 0) btnAdfree->SetActive(false);
}

void StorePopupHandler::OnEscape() { Scene::ClosePopup(kName); }

void StorePopupHandler::OnClick(SpriteUIItem& item) {
    // Drops every click during the star's flight, "btnClose" included, since the coins are granted
    // only when it lands.
    if (fly_) return;
    Director::LoadWavFile("click");
    const std::string& button = item.name();
    if (button == "btnClose") return OnEscape();

    // In "btnItem|reward" the bar is at index 7 and the id is "reward", which leads to the video.
    // "btnItem|adfree" gives "adfree", which goes to a purchase. A name without a bar is ignored.
    const size_t bar = button.find('|');
    if (bar == std::string::npos) return;
    const std::string id = button.substr(bar + 1);
    if (id != kFreeCoinsId) return OnClickShopItem(id);
    OfferRewardVideo("storefree9coin",
                     Guarded(this, [this](bool rewarded) { OnFreeCoinsVideoClosed(rewarded); }));
}

void StorePopupHandler::OnClickShopItem(const std::string& itemKeyName) {
    if (fly_) return;
    BuyShopItem(itemKeyName, Guarded(this, [this] {
                    InvalidateButtons();
                    onChangeItemCount().Raise();
                }));
}

void StorePopupHandler::OnClickRestore() {
    if (fly_) return;
    Director::LoadWavFile("click");
    RestorePurchases(Guarded(this, [this] { InvalidateButtons(); }));
}

void StorePopupHandler::InvalidateCoin() { ShowCoinCount(*txtCoin); }

// Follows a purchase or a restore, either of which may have turned the player into a paying one.
void StorePopupHandler::InvalidateButtons() {
    const bool paying = Tillbox::IsRich();
    btnRestore->SetActive(!paying && IsAppleStore());
    if (btnAdfree) btnAdfree->SetActive(!paying);
}

void StorePopupHandler::OnFreeCoinsVideoClosed(bool rewarded) {
    // A video closed without its reward uses up the day's offer as well: no coins come, the gate
    // closes and the button goes.
    if (!rewarded) return EndFreeCoinsForToday();
    fly_ = true;
    const Vec3 from = rewardTr->position() - Vec3(0, 0, kStarLift);
    // The target takes its x and y from the coin label but its z from the start, so the star flies
    // at one depth. With the reward picture at z 0, both ends lie at z -3.
    const Vec3 to(Vec2(txtCoin->transform().position()), from.z);
    Director::ActiveStarParticle(from, to, kStarSpeed, Guarded(this, [this] { GrantFreeCoins(); }));
}

void StorePopupHandler::GrantFreeCoins() {
    fly_ = false;
    // Has to come before EndFreeCoinsForToday, whose save would otherwise miss the coins.
    Wallet::Gain(Wallet::kCoin, kFreeCoins);
    EndFreeCoinsForToday();
    Director::ActiveCoinGain("+" + std::to_string(kFreeCoins), kFreeCoinsTextOffset, kCoinTextSpeed,
                             txtCoin->transform());
    onChangeItemCount().Raise();
}

void StorePopupHandler::EndFreeCoinsForToday() {
    SetFreeHintYet(false);
    rewardFreeHintObj->SetActive(false);
    Director::InvalidateShopButtons();
}

}  // namespace pinloop

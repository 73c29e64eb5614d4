// The play screen's coins, the hint that they buy, and the videos that stand in for them.
#include "engine/render/text_mesh.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/wallet/wallet.h"
#include "platform/core/context.h"
#include "platform/events/velta_helper.h"
#include "puzzle/board/board.h"
#include "screens/director/director.h"
#include "screens/message/message_popup_handler.h"
#include "screens/play/hint_finger.h"
#include "screens/play/play_scene_handler.h"
#include "screens/store/shopping.h"
#include "screens/store/store_popup_handler.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

bool CanAffordHint() { return Wallet::GetItemCount(Wallet::kCoin) >= PlaySceneHandler::COST_HINT; }
void OpenStore() { Scene::ShowPopup(StorePopupHandler::kName); }

}  // namespace

// The tag on the hint button and the outcome of a tap rest on the same test, so this has to run
// after each change of the coin count.
void PlaySceneHandler::InvalidateCoin() {
    ShowCoinCount(*txtCoin);
    coinBoxObj->SetActive(CanAffordHint());
    videoBoxObj->SetActive(!CanAffordHint());
}

// The coins are saved before the effect starts, so they do not depend on it playing to its end.
void PlaySceneHandler::GrantCoins(int coins) {
    Wallet::Gain(Wallet::kCoin, coins);
    Wallet::Save();
    Director::ActiveCoinGain("+" + std::to_string(coins), 0, 1, txtCoin->transform());
    InvalidateCoin();
}

// Without hints there is nothing to trace, so nothing is charged. Otherwise coins come first, then
// a video if one is ready, then the store. An answer other than the positive one also leads to the
// store.
void PlaySceneHandler::OnClickHint() {
    if (IsTeaching() || board->hints().empty()) return;
    if (CanAffordHint()) return BuyHint();
    if (!Context::AdManager()->IsPossibleToShowVideo()) return OpenStore();
    MessagePopupHandler::Ask({.type = POPUP_TYPE::REWARD}, Guarded(this, [this](const PopupParam& answer) {
                                 if (answer.clickInfo != CLICK_INFO::POSITIVE) return OpenStore();
                                 PlayCoinVideo();
                             }));
}

void PlaySceneHandler::BuyHint() {
    Wallet::Use(Wallet::kCoin, COST_HINT);
    Wallet::Save();
    Director::ActiveCoinGain(std::to_string(-COST_HINT), 0, 2, txtCoin->transform());
    InvalidateCoin();
    // The restart must come before `Play`, because it replaces the dots whose places the finger
    // copies.
    RestartLevel();
    hintFinger->Play();
    // Reports only when this purchase has left too little for another hint.
    if (!CanAffordHint()) Director::TryReportEnoughCoin(levelIdx_);
}

void PlaySceneHandler::PlayCoinVideo() {
    Context::AdManager()->ShowVideo(
        kName, Guarded(this, [this](bool rewarded) {
            if (!rewarded) return;
            VELTAHelper::logEvent("REWARD", {"playless3coin"});
            // The coins are granted in the effect's callback, so the count on the bar does not
            // change before it.
            Director::ActiveStarParticle(coinBoxObj->transform().position(), txtCoin->transform().position(),
                                         1, Guarded(this, [this] { GrantCoins(VIDEO_REWARD); }));
        }));
}

void PlaySceneHandler::OnClickStartPoint() {
    if (IsTeaching() || requestReward_ || !Context::AdManager()->IsPossibleToShowVideo()) return;
    // Blocks a second request while one is under way. The callback clears it whether or not the
    // reward was earned, and so does a newly loaded level.
    requestReward_ = true;
    OfferRewardVideo("hintstartpoint", Guarded(this, [this](bool rewarded) {
                         requestReward_ = false;
                         // The hints are tested again here because the board may have changed
                         // since the tap.
                         if (rewarded && !board->hints().empty()) board->hints().front()->SetFlag();
                     }));
}

}  // namespace pinloop

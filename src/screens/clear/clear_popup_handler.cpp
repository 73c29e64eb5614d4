/*
 * Runs the clear popup from opening to closing. `OnShow` resets the state and sets the honours; a
 * first clear then plays the trophy and the gauge in a routine, while a replay shows them at once.
 * `OfferButtons` ends the opening: directly, or at a new milestone only after the coin has landed.
 * From there the player closes the popup or watches a video, whose coins fly before it closes. The
 * wallet can be ahead of the label, and `coinsInFlight_` holds the difference.
 */
#include "screens/clear/clear_popup_handler.h"

#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/runtime/time.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/wallet/wallet.h"
#include "platform/core/context.h"
#include "screens/clear/milestone_gauge.h"
#include "screens/director/director.h"
#include "screens/play/play_scene_handler.h"
#include "screens/store/shopping.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

constexpr int kVideoReward = 1;
constexpr float kShineDegreesPerSecond = 30;
constexpr float kGaugeDelay = 0.4f, kNextButtonDelay = 1, kCloseDelay = 1;
constexpr float kStarSpeed = 3;
constexpr float kStampDelay = 0.5f;
constexpr float kRaisedStampScale = 4;

struct RibbonLook {
    std::string_view picture, text;
};

constexpr RibbonLook kFirstClear{"rewards/ribbon_clear", "Clear!"},
    kReplay{"rewards/ribbon_replay", "Cleared"}, kPerfect{"rewards/ribbon_perfect", "Perfect!"};

void Close() { Scene::ClosePopup(ClearPopupHandler::kName); }

void PayCoins(int coins) {
    Wallet::Gain(Wallet::kCoin, coins);
    Wallet::Save();
}

}  // namespace

void ClearPopupHandler::Describe(TypeInfo& type) {
    IPopupWnd::Describe(type);
    type.Method("OnClick", &ClearPopupHandler::OnClick);
}

void ClearPopupHandler::OnShow(const Any& param) {
    // The pointer form of the cast gives null for an empty or different parameter, which then
    // counts as a replay.
    const bool* given = std::any_cast<bool>(&param);
    const bool newClear = given && *given;
    const int level = PlaySceneHandler::Instance()->levelIdx();
    isTenLevel_ = MilestoneGauge::IsMilestone(level);
    onClickReward_ = false;
    coinsInFlight_ = 0;
    // Stands after the reset of `coinsInFlight_`, which would wipe its count, and before
    // `InvalidateCoin`, which would otherwise show the coin too early.
    if (newClear && isTenLevel_) PayMilestone();

    Director::LoadWavFile("clear_bgm");
    InvalidateCoin();
    ShowHonours(newClear, PlaySceneHandler::nonUseItem());
    txtX2->SetText(isTenLevel_ ? "X2" : "+1");
    HideButtons();
    // At a new milestone the buttons wait for its coin.
    if (!(newClear && isTenLevel_)) OfferButtons();

    // On a first clear the trophy stays hidden until `CoFirstClear` switches it on.
    trophyObj->SetActive(!newClear);
    if (newClear) {
        StartRoutine(CoFirstClear(level));
    } else {
        gauge->ShowReplay();
    }
}

void ClearPopupHandler::OnEscape() { Close(); }

void ClearPopupHandler::Update() {
    bgShine->SetLocalAngle(bgShine->localEulerAngles().z + Time::DeltaTime() * kShineDegreesPerSecond);
}

void ClearPopupHandler::OnClick(SpriteUIItem& item) {
    if (item.name() == "btnClear") Close();
    // Only the first click of a showing starts a video; `OnShow` clears the flag.
    if (item.name() == "btnReward" && !std::exchange(onClickReward_, true)) PlayRewardVideo();
}

void ClearPopupHandler::ShowHonours(bool newClear, bool perfect) {
    const RibbonLook& ribbon = perfect ? kPerfect : newClear ? kFirstClear : kReplay;
    ribbonSprite->SetPicture(ribbon.picture);
    txtRibbon->SetText(ribbon.text);
    spriteTrophyRendere->SetPicture(perfect ? "rewards/trophy_perfect" : "rewards/trophy");
    // Hides the stamp that an earlier showing may have left.
    imgPerfect->color = Colors::kClear;
    if (perfect) StartRoutine(CoStamp());
}

// The stamp rises unseen, and fades in as it comes down.
Routine ClearPopupHandler::CoStamp() {
    co_await Seconds{kStampDelay};
    // `tick` falls from 1 to 0 in half a second. At 0.5 the scale has risen from 3 to 4 with the
    // stamp still clear; at 0.25 it is 3.5 and half opaque; at 0 it is back at 3 and fully opaque.
    for (float tick = 1; tick > 0;) {
        tick -= 2 * Time::DeltaTime();
        const float scale = Lerp(kRaisedStampScale, kStampScale, std::abs(tick - 0.5f) * 2);
        imgPerfect->transform().SetLocalScale(Vec3(scale));
        imgPerfect->color = Colors::kWhite.WithAlpha(Clamp01(1 - tick * 2));
        co_await NextFrame{};
    }
}

Routine ClearPopupHandler::CoFirstClear(int level) {
    gauge->ShowBefore(level);
    co_await Seconds{kGaugeDelay};
    trophyObj->SetActive(true);
    co_await gauge->CoFill(level);
    if (!isTenLevel_) co_return;
    co_await gauge->CoLiftCoin();
    // The coin is already in the wallet, so landing only ends its being held back from the label.
    FlyCoins(
        gauge->coin->transform(), TEN_LEVEL_REWARD, [this] { coinsInFlight_ = 0; },
        [this] { OfferButtons(); });
}

void ClearPopupHandler::PayMilestone() {
    PayCoins(TEN_LEVEL_REWARD);
    coinsInFlight_ = TEN_LEVEL_REWARD;
}

// With a video on offer the reward takes the upper place and Next the lower; without one, Next
// moves up. The reward shows at once, Next a second later.
void ClearPopupHandler::OfferButtons() {
    const bool hasVideo = Context::AdManager()->IsPossibleToShowVideo();
    btnReward->SetActive(hasVideo);
    btnReward->transform().SetLocalPosition(buttonSeqs[hasVideo ? 0 : 1]);
    btnNextObj->transform().SetLocalPosition(buttonSeqs[hasVideo ? 1 : 0]);
    ShowNextButton();
}

void ClearPopupHandler::ShowNextButton() {
    // The handle is kept so that `HideButtons` can stop the call, which would otherwise bring Next
    // back after the buttons were hidden.
    showNext_ = CallAfter(kNextButtonDelay, [this] { btnNextObj->SetActive(true); });
}

void ClearPopupHandler::HideButtons() {
    showNext_.Stop();
    btnReward->SetActive(false);
    btnNextObj->SetActive(false);
}

void ClearPopupHandler::PlayRewardVideo() {
    // Asked again, because the answer may have changed since the button was offered.
    if (!Context::AdManager()->IsPossibleToShowVideo()) return Close();
    OfferRewardVideo("clearmorecoin",
                     Guarded(this, [this](bool rewarded) { OnRewardVideoClosed(rewarded); }));
}

void ClearPopupHandler::OnRewardVideoClosed(bool rewarded) {
    HideButtons();
    if (!rewarded) return Close();
    const int coins = isTenLevel_ ? TEN_LEVEL_REWARD : kVideoReward;
    // Unlike the milestone's coin, these are paid on landing, so `coinsInFlight_` is left alone.
    FlyCoins(
        btnReward->transform(), coins, [coins] { PayCoins(coins); }, [this] { StartRoutine(CoCloseSoon()); });
}

Routine ClearPopupHandler::CoCloseSoon() {
    co_await Seconds{kCloseDelay};
    Close();
}

void ClearPopupHandler::FlyCoins(const Transform& source, int coins, Action onLanded, Action then) {
    const auto land = [this, coins, onLanded = std::move(onLanded), then = std::move(then)] {
        // Runs first, because the labels below read what it changes. It also runs when the popup
        // has been closed meanwhile; only `then` depends on that.
        onLanded();
        Director::ActiveCoinGain("+" + std::to_string(coins), kCoinTextOffset, kCoinTextSpeed, *targetTr);
        Director::LoadWavFile("gain");
        PlaySceneHandler::Instance()->InvalidateCoin();
        InvalidateCoin();
        if (iShow()) then();
    };
    Director::ActiveStarParticle(source.position(), targetTr->position(), kStarSpeed, Guarded(this, land));
}

void ClearPopupHandler::InvalidateCoin() {
    // With 8 coins in the wallet and 1 in flight, the label reads 7.
    txtCoin->SetText(std::to_string(Wallet::GetItemCount(Wallet::kCoin) - coinsInFlight_));
}

}  // namespace pinloop

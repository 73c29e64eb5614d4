/*
 * Runs the popup from the choice of a slot to the flight of the won coins. Opening it resets the
 * wheel and stores the slot in `targetIdx_`, which the payment, the turn and the flight all read,
 * so it must not change during a spin. `CoSpin` pays and saves first, then awaits the turn, the
 * throws and the fade in order, and closes the popup. While `onSpin_` is set, clicks and escape do
 * nothing but play the click sound.
 */
#include "screens/daily_reward/daily_reward_popup_handler.h"

#include <fmt/format.h>

#include <numbers>

#include "engine/data/prefs.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/wallet/wallet.h"
#include "platform/core/context.h"
#include "screens/director/director.h"
#include "screens/store/shopping.h"
#include "screens/store/store_popup_handler.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

constexpr Vec3 kUpperButton{0, -3.74f, 4}, kLowerButton{0, -6.06f, 4};
constexpr float kFullTurnsDegrees = 720;
constexpr float kFastSeconds = 1;
// `QuinticEaseOut` halves what is left this many times a second.
constexpr float kHalvings = 10;
// The slow turn covers what this many seconds of the fast one would, and so takes over at the same speed.
constexpr float kCoastSeconds = 1 / (kHalvings * std::numbers::ln2_v<float>);
// The share of the slow turn at which the fanfare starts.
constexpr float kFanfareProgress = 0.8f;
constexpr float kCoinZ = -17.8f, kStarZ = -18.8f;
constexpr float kPauseSecondsPerCoin = 0.5f;

void SaveDayWithWallet() {
    Prefs::SetString(Director::kLastDailyRewardKey, Time::LocalNow().Format(Director::kDailyRewardDay));
    Wallet::Save();
}

}  // namespace

void DailyRewardPopupHandler::Describe(TypeInfo& type) {
    IPopupWnd::Describe(type);
    type.Method("OnClick", &DailyRewardPopupHandler::OnClick);
}

// Gives 0.5 at 0.1 and 0.75 at 0.2. The formula alone would give about 0.999 at 1, hence the
// separate case.
float DailyRewardPopupHandler::QuinticEaseOut(float p) { return p == 1 ? 1 : 1 - std::exp2(-kHalvings * p); }

void DailyRewardPopupHandler::Awake() {
    // `CoThrowCoin` moves the coins themselves, so their places are recorded before the first
    // throw for `ResetWheel` to restore.
    for (size_t i = 0; i < coins.size(); ++i) initPoses_[i] = coins[i]->transform().localPosition();
}

void DailyRewardPopupHandler::OnEnterPopup(const Any&) {
    ShowCoinCount(*txtCoin);
    txtOutcome->SetText("");
    PlaceButtons();
    ResetWheel();
    const float roll = Random::Range(0.0f, RewardWheel::kMaxRoll);
    // The second roll is drawn every time, though it matters only when the first one wins no
    // bigger prize.
    targetIdx_ = RewardWheel::SlotFor(roll, Random::Range(0.0f, RewardWheel::kMaxRoll));
}

void DailyRewardPopupHandler::PlaceButtons() {
    const bool video = Context::AdManager()->IsPossibleToShowVideo();
    btnClose->SetActive(false);
    btnSpin->SetActive(true);
    btnSpinX2->SetActive(video);
    // Without a video the free spin moves up into the place of the hidden button.
    btnSpin->transform().SetLocalPosition(video ? kLowerButton : kUpperButton);
    btnSpinX2->transform().SetLocalPosition(video ? kUpperButton : kLowerButton);
}

void DailyRewardPopupHandler::ResetWheel() {
    wheelTr->SetLocalAngle(0);
    for (size_t i = 0; i < coins.size(); ++i) {
        coins[i]->transform().SetLocalPosition(initPoses_[i]);
        coins[i]->color = Colors::kWhite;
    }
}

void DailyRewardPopupHandler::OnEscape() {
    if (!onSpin_) Scene::ClosePopup(kName);
}

void DailyRewardPopupHandler::OnClick(SpriteUIItem& item) {
    Director::LoadWavFile("click");
    if (onSpin_) return;
    // These are the names of the scene objects, not of the members: the button in `btnSpinX2` is
    // called "btnSpin2x". A name that matches none of them does nothing beyond the sound.
    if (item.name() == "btnClose") {
        OnEscape();
    } else if (item.name() == "btnSpin") {
        StartRoutine(CoSpin(false));
    } else if (item.name() == "btnSpin2x") {
        OfferRewardVideo("dailymorecoin", Guarded(this, [this](bool rewarded) { OnVideoClosed(rewarded); }));
    }
}

// A video that is closed early uses up the day too, though the free spin stays while the popup is open.
void DailyRewardPopupHandler::OnVideoClosed(bool rewarded) {
    if (rewarded) {
        StartRoutine(CoSpin(true));
    } else {
        SaveDayWithWallet();
    }
}

Routine DailyRewardPopupHandler::CoSpin(bool watchAds) {
    onSpin_ = true;
    btnSpin->SetActive(false);
    btnSpinX2->SetActive(false);

    const int throws = watchAds ? 2 : 1;
    // Read before the gain, because the wallet holds the whole prize from the next line on while
    // the shown count has yet to climb.
    const int coinsBefore = Wallet::GetItemCount(Wallet::kCoin);
    for (int i = 0; i < throws; ++i) Wallet::Gain(Wallet::kCoin, slot().coins);
    SaveDayWithWallet();

    txtOutcome->SetText("Good luck!");
    co_await CoTurnWheel();
    const int won = throws * slot().coins;
    txtOutcome->SetText(fmt::format("You won {} {}!", won, won == 1 ? "coin" : "coins"));
    // Taken after the turn, when the coin is under the pointer, and only once, because the first
    // throw leaves the coin at the target and the second must start from the wheel again.
    const Vec2 from = coins[targetIdx_]->transform().position();
    for (int landed = 1; landed <= throws; ++landed) {
        co_await CoThrowCoin(from);
        // With 40 coins before and two throws of 10, this shows 50 and then 60. The sum is made in
        // 64 bits so that a very full wallet can't overflow it.
        txtCoin->SetText(std::to_string(int64_t{coinsBefore} + landed * slot().coins));
    }
    co_await Seconds{kPauseSecondsPerCoin * static_cast<float>(throws)};

    ShowCoinCount(*txtCoin);
    StorePopupHandler::onChangeItemCount().Raise();
    co_await CoFadeCoin();
    onSpin_ = false;
    Scene::ClosePopup(kName);
}

Routine DailyRewardPopupHandler::CoTurnWheel() {
    Director::LoadWavFile("gift_full");
    // The divisor makes the two parts of the turn add up to the slot's angle plus two full turns.
    // For the slot at 257 degrees that is 977 / 1.144, or about 854 degrees a second.
    const float speed = (slot().angle + kFullTurnsDegrees) / (kFastSeconds + kCoastSeconds);
    // The curve only nears 1, and reaches it by rounding after about 2.5 s.
    for (float t = 0, progress = 0; progress < 1;) {
        t += Time::DeltaTime();
        // Throughout the fast second the argument is held at 0, which keeps `progress` at 0 and
        // leaves the turn to the linear term.
        const float before = std::exchange(progress, QuinticEaseOut(std::max(0.0f, t - kFastSeconds)));
        wheelTr->SetLocalAngle(speed * (std::min(t, kFastSeconds) + progress * kCoastSeconds));
        // Comparing the values on both sides of this frame plays the fanfare once, about 1.23 s
        // after the start, however long the frames are.
        if (before <= kFanfareProgress && progress > kFanfareProgress) Director::LoadWavFile("giftboxreward");
        co_await NextFrame{};
    }
}

Routine DailyRewardPopupHandler::CoThrowCoin(Vec2 from) {
    const Vec2 to = targetTr->position();
    // The star gets the coin's own ends and speed, so both arrive after about a third of a second.
    Director::ActiveStarParticle({from, kStarZ}, {to, kStarZ}, THROW_SPEED, {});
    for (float t = 0; t < 1;) {
        t += THROW_SPEED * Time::DeltaTime();
        coins[targetIdx_]->transform().SetPosition({Lerp(from, to, t), kCoinZ});
        co_await NextFrame{};
    }
    Director::LoadWavFile("gain");
    Director::ActiveCoinGain("+" + std::to_string(slot().coins), kCoinTextOffset, kCoinTextSpeed, *targetTr);
}

Routine DailyRewardPopupHandler::CoFadeCoin() {
    for (float alpha = 1; alpha > 0;) {
        alpha -= Time::DeltaTime();
        // The last step takes `alpha` below 0, hence the clamp.
        coins[targetIdx_]->color = Colors::kWhite.WithAlpha(Clamp01(alpha));
        co_await NextFrame{};
    }
}

}  // namespace pinloop

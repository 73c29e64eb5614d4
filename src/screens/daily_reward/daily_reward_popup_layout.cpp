/*
 * Builds the popup's objects and hands the ones that change later to the handler through its
 * public members. The wheel's parts hang under one object, so turning `wheelTr` carries every
 * sector along, while the shine and the pointer belong to the panel and stay still. Button
 * positions given here are placeholders until the handler places them on opening.
 */
#include "screens/daily_reward/daily_reward_popup_layout.h"

#include "screens/daily_reward/daily_reward_popup_handler.h"
#include "ui/layout/member.h"
#include "ui/layout/widgets.h"

namespace pinloop {
namespace {

constexpr Vec3 kWheelAt{0, 1.4f, 0};
constexpr float kCoinRadius = 1.65f, kAmountRadius = 2.7f;
constexpr Vec2 kButtonSize{6.2f, 1.8f};

void AddWheel(DailyRewardPopupHandler& popup, SceneObject& panel) {
    AddPicture(panel, "shine", "rewards/shine", kWheelAt, 10.2f).color = look::kGold.WithAlpha(0.5f);
    SceneObject& wheel = AddPicture(panel, "wheel", "rewards/wheel", kWheelAt).object();
    popup.wheelTr = wheel.transform();
    // The index must be the slot's own, since the handler uses one index for both `coins` and
    // `kSlots`.
    for (size_t i = 0; i < RewardWheel::kSlots.size(); ++i) {
        const RewardWheel::Slot& slot = RewardWheel::kSlots[i];
        SceneObject& sector = wheel.AddChild("slot" + std::to_string(i));
        // Slot angles run clockwise and local angles the other way, hence the minus. Turning the
        // wheel by +102 cancels the -102 of slot 2 and brings it upright under the pointer.
        sector.transform().SetLocalAngle(-slot.angle);
        popup.coins[i] = AddPicture(sector, "coin", "rewards/coin", {0, kCoinRadius, 0}, 1);
        AddLabel(sector, "amount", std::to_string(slot.coins), {0, kAmountRadius, 0},
                 {.size = 0.8f, .color = Colors::kWhite})
            .shadowColor = look::kTextShadow;
    }
    AddPicture(panel, "pointer", "rewards/wheel_pointer", kWheelAt + Vec3(0, 3.9f, 0));
}

}  // namespace

void AddDailyRewardPopup() {
    auto& popup = Member::Add<DailyRewardPopupHandler>(DailyRewardPopupHandler::kName);
    SceneObject& panel = AddPanel(popup.object(), {.title = "Daily Reward", .size = {10.6f, 15.6f}}).panel;
    popup.btnClose = panel.Find("btnClose");
    AddWheel(popup, panel);

    popup.txtCoin = AddCoinBar(panel, {3.2f, 5.9f, 0});
    // The path exists only once `AddCoinBar` has built the bar.
    popup.targetTr = panel.Find("coinBar/coin")->transform();

    popup.txtOutcome = AddLabel(panel, "txtOutcome", "", {0, -4.9f, 0}, {.size = 0.9f, .color = look::kGold});
    // The handler places the buttons, at a z that this brings in front of the panel.
    SceneObject& buttons = panel.AddChild("buttons", {0, -0.1f, -5});
    popup.btnSpinX2 =
        AddButton(
            buttons, "btnSpin2x", {0, 0, 0},
            {.text = "Spin x2", .icon = "icons/video", .face = ButtonLook::kAccent, .size = kButtonSize})
            .object;
    popup.btnSpin = AddButton(buttons, "btnSpin", {0, 0, 0}, {.text = "Spin", .size = kButtonSize}).object;
}

}  // namespace pinloop

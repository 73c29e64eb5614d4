#include "screens/time_attack_result/time_attack_result_layout.h"

#include "screens/scenery/pop_in.h"
#include "screens/time_attack_result/time_attack_clear_popup_handler.h"
#include "ui/layout/member.h"
#include "ui/layout/widgets.h"

namespace pinloop {
namespace {

void AddScore(TimeAttackClearPopupHandler& handler, SceneObject& panel) {
    // Shared by the shine and the trophy, so that the shine, about twice as large, stays centred
    // behind it.
    const Vec3 trophyAt{0, 3.7f, 0};
    AddPicture(panel, "shine", "rewards/shine", trophyAt, 7.5f).color = look::kGold.WithAlpha(0.45f);
    AddPicture(panel, "trophy", "rewards/trophy_perfect", trophyAt, 3.7f);
    // The "1" only fills the label until the handler's OnShow writes the level.
    handler.txtLevel = AddLabel(panel, "txtLevel", "1", {0, 0.7f, 0}, {.size = 1.9f, .color = look::kGold});
    AddLabel(panel, "txtCaption", "Level reached", {0, -0.87f, 0},
             {.size = 0.55f, .color = look::kMutedText});
    handler.bestCrownObj = AddPicture(panel, "bestCrown", "rewards/crown", {-2.3f, 1.1f, 0}, 1.6f).object();
    handler.bestCrownObj->transform().SetLocalAngle(14);
}

void AddContinue(TimeAttackClearPopupHandler& handler, SceneObject& panel) {
    // The button and the completed note share this place and size, so either can stand in for the
    // other.
    const Vec3 at{0, -2.9f, 0};
    const Vec2 size{8.8f, 2};
    const ButtonParts button = AddButton(
        panel, "btnReward", at,
        {.text = "Continue +15s", .icon = "icons/video", .face = ButtonLook::kAccent, .size = size});
    handler.rewardButtonObj = button.object;
    handler.rewardButtonFace = button.face;
    handler.completedObj = AddBox(panel, "completed", "ui/panel_inset", at, size).object();
    AddLabel(*handler.completedObj, "label", "You cleared every level!", {0, 0, 0});
}

// Both buttons hang under one object, which lets the handler hide and reveal them in one step.
SceneObject& AddRetryAndLeave(SceneObject& panel) {
    SceneObject& buttons = PopIn::Add(panel, "buttons", {0, -5.3f, 0});
    const auto add = [&](const char* name, float x, const char* text, std::string_view icon) {
        AddButton(buttons, name, {x, 0, 0},
                  {.text = text,
                   .icon = icon,
                   .face = ButtonLook::kSecondary,
                   .size = {4.3f, 1.8f},
                   .textSize = 0.62f});
    };
    // Centres 4.5 apart and widths of 4.3 leave a gap of 0.2. The pair spans 8.8, the same as the
    // continue button above.
    add("btnRetry", -2.25f, "Retry", "icons/retry");
    add("btnLeave", 2.25f, "Leave", "icons/leave");
    return buttons;
}

}  // namespace

void AddTimeAttackClearPopup() {
    auto& handler = Member::Add<TimeAttackClearPopupHandler>(TimeAttackClearPopupHandler::kName);
    // It has no close button, because whoever opened the popup needs a result from it.
    SceneObject& panel =
        AddPanel(handler.object(), {.title = "Time Attack", .size = {10.6f, 14}, .closable = false}).panel;
    AddScore(handler, panel);
    AddContinue(handler, panel);
    handler.buttonsObj = AddRetryAndLeave(panel);
}

}  // namespace pinloop

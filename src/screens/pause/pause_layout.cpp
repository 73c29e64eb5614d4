/*
 * Builds the pause panel with its two main buttons and a well for the offers. The button names are
 * the strings that `PausePopupHandler::OnClick` compares, so a name changed here must change there
 * too.
 */
#include "screens/pause/pause_layout.h"

#include "screens/pause/pause_popup_handler.h"
#include "ui/layout/member.h"
#include "ui/layout/widgets.h"

namespace pinloop {

void AddPausePopup() {
    auto& handler = Member::Add<PausePopupHandler>(PausePopupHandler::kName);
    SceneObject& panel =
        AddPanel(handler.object(), {.title = "Pause", .size = {9.6f, 9.6f}, .closable = false}).panel;
    const Vec2 size{7, 1.8f};
    AddButton(panel, "btnContinue", {0, 2.2f, 0},
              {.text = "Continue", .icon = "icons/play", .size = {size.x, 2}, .textSize = look::kTitleSize});
    AddButton(panel, "btnLeave", {0, 0, 0},
              {.text = "Leave", .icon = "icons/leave", .face = ButtonLook::kSecondary, .size = size});

    SceneObject& well = AddBox(panel, "offers", "ui/panel_inset", {0, -2.75f, 0}, {8, 2.6f}).object();
    // The order must match `VIEW_TYPE`: ad offer, restore, logo. The handler indexes this array as
    // soon as it awakes, so it has to be filled by then.
    handler.views = {
        AddButton(well, "btnAdfree", {0, 0.9f, 0},
                  {.text = "Remove ads", .icon = "icons/no_ads", .face = ButtonLook::kAccent, .size = size})
            .object,
        AddButton(well, "btnRestore", {0, -1, 0},
                  {.text = "Restore", .icon = "icons/restore", .face = ButtonLook::kSecondary, .size = size})
            .object,
        AddPicture(well, "logo", "brand/logo", {0, 0, 0}, 5).object(),
    };
}

}  // namespace pinloop

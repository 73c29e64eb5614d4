/*
 * Builds the update prompt and wires its two buttons to the handler by method name. The
 * description starts empty, because the handler writes it when the popup is entered.
 */
#include "screens/store_update/store_update_popup_layout.h"

#include "screens/store_update/store_update_popup_handler.h"
#include "ui/layout/member.h"
#include "ui/layout/widgets.h"

namespace pinloop {

void AddStoreUpdatePopup() {
    auto& popup = Member::Add<StoreUpdatePopupHandler>(StoreUpdatePopupHandler::kName);
    SceneObject& panel = AddPanel(popup.object(), {.title = "Update", .size = {10.6f, 11.6f}}).panel;
    // The close button comes with the panel, so it is looked up by name and pointed at the
    // handler's own method.
    panel.Find("btnClose")->GetComponent<SpriteUIItem>()->SendMessageOnClickMethodName = "OnCloseUpdatePopup";

    AddPicture(panel, "illustration", "illustrations/update", {0, 2.6f, 0});
    SceneObject& well = AddBox(panel, "txtArea", "ui/panel_inset", {0, -1.15f, 0}, {9, 3.2f}).object();
    popup.description = AddLabel(well, "description", "", {0, 0, 0}, {.fitWidth = 8.2f});

    SceneObject& button = AddButton(panel, "btnUpdate", {0, -4.15f, 0}, {.text = "Update now"}).object;
    button.GetComponent<SpriteUIItem>()->SendMessageOnClickMethodName = "OnClickUpdateNow";
}

}  // namespace pinloop

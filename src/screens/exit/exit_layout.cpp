/*
 * Builds the quit question as a titled panel with a picture, a text and two answers, whose names
 * "btnQuit" and "btnStay" are compared in ExitPopupHandler::OnClick and must stay the same in both
 * places.
 */
#include "screens/exit/exit_layout.h"

#include "screens/exit/exit_popup_handler.h"
#include "screens/message/message_frame.h"
#include "ui/layout/member.h"

namespace pinloop {

void AddExitPopup() {
    SceneObject& popup = Member::Add<ExitPopupHandler>(ExitPopupHandler::kName).object();
    SceneObject& panel = AddPanel(popup, {.title = "Quit"}).panel;
    AddPicture(panel, "picture", "illustrations/exit", MessageFrame::kPictureAt);
    MessageFrame::AddTextArea(panel);
    MessageFrame::AddText(panel, "Leaving already?\nYour progress is saved.");
    MessageFrame::AddAnswer(panel, "btnQuit", MessageFrame::Slot::Left, "Quit", ButtonLook::kDanger);
    MessageFrame::AddAnswer(panel, "btnStay", MessageFrame::Slot::Right, "Stay");
}

}  // namespace pinloop

/*
 * Translates the player's answer into the popup's result: only "btnQuit" gives QUIT, while
 * staying, closing and the escape key all give STAY. Quitting itself is left to whoever receives
 * the result.
 */
#include "screens/exit/exit_popup_handler.h"

#include "screens/director/director.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/scene/scene.h"

namespace pinloop {

void ExitPopupHandler::Describe(TypeInfo& type) {
    IPopupWnd::Describe(type);
    type.Method("OnClick", &ExitPopupHandler::OnClick);
}

void ExitPopupHandler::OnEscape() { Scene::ClosePopup(kName, EXIT_RESULT::STAY); }

void ExitPopupHandler::OnClick(SpriteUIItem& item) {
    Director::LoadWavFile("click");
    if (item.name() == "btnStay" || item.name() == "btnClose") Scene::ClosePopup(kName, EXIT_RESULT::STAY);
    if (item.name() == "btnQuit") Scene::ClosePopup(kName, EXIT_RESULT::QUIT);
}

}  // namespace pinloop

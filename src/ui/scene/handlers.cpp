/*
 * Registers the messages of the scene manager under string names, so that a send by name reaches
 * the matching virtual method of a handler. The screen, popup and overlay interfaces register the
 * shared base messages first and then add their own enter and leave messages. A string here must
 * equal the one used where the message is sent, down to the spelling of OnEnterUIOveray.
 */
#include "ui/scene/handlers.h"

namespace pinloop {

void IHandlerBase::Describe(TypeInfo& type) {
    type.Method("DoDataExchange", &IHandlerBase::DoDataExchange)
        .Method("OnEscape", &IHandlerBase::OnEscape)
        .Method("OnCurtainActive", &IHandlerBase::OnCurtainActive)
        .Method("OnOrientationChanged", &IHandlerBase::OnOrientationChanged);
}

void IGameScene::Describe(TypeInfo& type) {
    IHandlerBase::Describe(type);
    type.Method("OnEnterScene", &IGameScene::OnEnterScene)
        .Method("OnDidEnterScene", &IGameScene::OnDidEnterScene)
        .Method("OnWillLeaveScene", &IGameScene::OnWillLeaveScene)
        .Method("OnLeaveScene", &IGameScene::OnLeaveScene);
}

void IPopupWnd::Describe(TypeInfo& type) {
    IHandlerBase::Describe(type);
    type.Method("OnEnterPopup", &IPopupWnd::OnEnterPopup)
        .Method("OnDidEnterPopup", &IPopupWnd::OnDidEnterPopup)
        .Method("OnWillLeavePopup", &IPopupWnd::OnWillLeavePopup)
        .Method("OnLeavePopup", &IPopupWnd::OnLeavePopup);
}

void IUIOverlay::Describe(TypeInfo& type) {
    IHandlerBase::Describe(type);
    type.Method("OnEnterUIOveray", &IUIOverlay::OnEnterUIOveray)
        .Method("OnLeaveUIOveray", &IUIOverlay::OnLeaveUIOveray);
}

}  // namespace pinloop

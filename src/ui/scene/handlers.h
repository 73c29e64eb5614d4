// What screens, popups and overlays answer. A handler derives from `Component` and one of these interfaces,
// whose `Describe` registers the scene manager's messages; one with messages of its own extends it:
//
//     static void Describe(TypeInfo& type) {
//         IPopupWnd::Describe(type);
//         type.Method("OnClick", &PausePopupHandler::OnClick);
//     }
#pragma once

#include "engine/render/screen.h"
#include "engine/runtime/registry.h"

namespace pinloop {

// An enter message carries the caller's parameter, or else the member itself as a `Ref<SceneObject>`.
class IHandlerBase {
public:
    static void Describe(TypeInfo& type);

    virtual ~IHandlerBase() = default;

    // Right after the member is activated, before its enter message.
    virtual void DoDataExchange() = 0;
    // The back key, for the current popup or else the current screen.
    virtual void OnEscape() {}
    virtual void OnCurtainActive(bool /*raised*/) {}
    virtual void OnOrientationChanged(ScreenOrientation) {}
};

class IGameScene : public IHandlerBase {
public:
    static void Describe(TypeInfo& type);

    virtual void OnEnterScene(const Any& param) = 0;
    virtual void OnDidEnterScene() {}
    virtual void OnWillLeaveScene() {}
    virtual void OnLeaveScene() = 0;
};

class IPopupWnd : public IHandlerBase {
public:
    static void Describe(TypeInfo& type);

    virtual void OnEnterPopup(const Any& param) = 0;
    virtual void OnDidEnterPopup() {}
    virtual void OnWillLeavePopup() {}
    virtual void OnLeavePopup() = 0;
};

class IUIOverlay : public IHandlerBase {
public:
    static void Describe(TypeInfo& type);

    virtual void OnEnterUIOveray(const Any& param) = 0;
    virtual void OnLeaveUIOveray() = 0;
};

class IDirector : public IHandlerBase {};
class IWidget : public IHandlerBase {};

}  // namespace pinloop

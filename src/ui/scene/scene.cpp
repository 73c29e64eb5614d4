/*
 * Registers the scene manager's static functions under string names, so that they can be called by
 * name with plain arguments. Functions with default arguments or overloads go through small
 * lambdas, since a function pointer carries no defaults and an overloaded name needs one signature
 * picked. Members are returned as `Ref<SceneObject>` rather than as bare pointers.
 */
#include "ui/scene/scene.h"

namespace pinloop {

// The wrappers drop the parameter and the close callback, so a popup shown by name receives itself
// in its enter message. Lock is the form without arguments, which does not show the busy
// indicator.
void Scene::Describe(TypeInfo& type) {
    using Text = const std::string&;
    // clang-format off
    type.Static("ChangeTo", +[](Text name) { ChangeTo(name); })
        .Static("Back", +[] { return Back(); })
        .Static("AddHistory", &AddHistory)
        .Static("ClearHistory", &ClearHistory)
        .Static("CurrentScene", +[] { return Ref<SceneObject>(CurrentScene()); })
        .Static("SceneChangeTime", &SceneChangeTime)
        .Static("TransitionName", &TransitionName)
        .Static("SetTransitionName", &SetTransitionName)
        .Static("ShowPopup", +[](Text name) { return ShowPopup(name); })
        .Static("QueuePopup", +[](Text name) { QueuePopup(name); })
        .Static("ClosePopup", +[](Text name) { return ClosePopup(name); })
        .Static("CurrentPopup", +[] { return Ref<SceneObject>(CurrentPopup()); })
        .Static("IsPopupOpen", +[] { return IsPopupOpen(); })
        .Static("IsPopupClosing", &IsPopupClosing)
        .Static("IsPopupShowing", &IsPopupShowing)
        .Static("PopupShowAnimationCount", &PopupShowAnimationCount)
        .Static("ClearQueuePopup", &ClearQueuePopup)
        .Static("ClearPopupStack", &ClearPopupStack)
        .Static("ShowOverlay", +[](Text name) { ShowOverlay(name); })
        .Static("CloseOverlay", &CloseOverlay)
        .Static("Lock", +[] { Lock(); })
        .Static("Unlock", &Unlock)
        .Static("IsLocked", &IsLocked)
        .Static("EnableAndroidEscapeEvent", &EnableAndroidEscapeEvent)
        .Static("Escape", &Escape)
        .Static("ChangeEngineScene", +[](Text engineScene, Text name) { ChangeEngineScene(engineScene, name); })
        .Static("LoadingProgress", &LoadingProgress)
        .Static("SupportsFastBlur", &SupportsFastBlur);
    // clang-format on
}

}  // namespace pinloop

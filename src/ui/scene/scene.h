// The scene manager: switches screens, stacks popups, shows overlays, locks the input and answers the back
// key.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "ui/scene/handlers.h"

namespace pinloop {

class Camera;
class Transition;

// Screens, popups and overlays are its members: the children of three root objects, each with a handler, a
// child "cam" and a child "curtain" (see ui/layout/member.h). Members are known by their objects' names; an
// unknown name fails an assertion and changes nothing.
class Scene final {
public:
    using PopupCallback = std::function<void(const Any& result)>;

    static constexpr const char* kGameSceneName = "GameScene";
    static constexpr const char* kPopupWndName = "PopupWnd";
    static constexpr const char* kUIOverlayName = "UIOverlay";
    static constexpr const char* kCameraName = "cam";
    static constexpr const char* kCurtainName = "curtain";
    static constexpr const char* kNoLoadingScene = "PASS";
    static constexpr float ESCAPE_TIME_INTERVAL = 1;

    static void Describe(TypeInfo& type);

    // Screens: screen_change.cpp

    // Returns at once; the change runs across frames.
    static void ChangeTo(const std::string& sceneName, Any param = {});
    // Changes to the screen that was left last. False when the history is empty.
    static bool Back(Any param = {});
    static void AddHistory(const std::string& name);
    static void ClearHistory();
    static SceneObject* CurrentScene();
    static Camera* SceneCamera();
    // Seconds for both halves of a change together.
    static float SceneChangeTime();
    static void SetSceneChangeTime(float seconds);
    static Event<>& onSceneEntered();
    static Event<>& onSceneLeaved();

    // Transitions: transition_choice.cpp

    // The default transition, or the interstitial one when an advert is due.
    static Transition& CreateTransition(const std::string& sceneName, bool isEnter);
    static std::string TransitionName();
    static void SetTransitionName(const std::string& name);

    // Popups: popup_stack.cpp

    // Opens it on top of the others. False for an unknown popup and for one that is open already.
    static bool ShowPopup(const std::string& popupName, Any param = {}, PopupCallback onClose = {});
    // Opens it in the place of the current popup when that closes, or at once when none is open.
    static void QueuePopup(const std::string& popupName, Any param = {}, PopupCallback onClose = {});
    // Closes the current popup and hands `param` to its callback. Refused while a popup opens or closes.
    static bool ClosePopup(const std::string& popupName, Any param = {});
    static SceneObject* CurrentPopup();
    static Camera* PopupCamera();
    static bool IsPopupOpen();
    static bool IsPopupOpen(const std::string& popupName);
    static bool IsPopupClosing();
    static void SetIsPopupClosing(bool closing);
    static int PopupShowAnimationCount();
    static void SetPopupShowAnimationCount(int count);
    static bool IsPopupShowing() { return PopupShowAnimationCount() > 0; }
    // Adds a popup that was not under the root when the members were collected.
    static bool RegistPopup(SceneObject& popupRoot);
    // Both forget popups without closing them, and fail an assertion that names them.
    static void ClearQueuePopup();
    static void ClearPopupStack();
    static Event<>& onPopupOpened();
    static Event<>& onPopupClosed();

    // Overlays: overlays.cpp

    static void ShowOverlay(const std::string& overlayName, const Any& param = {});
    static void CloseOverlay(const std::string& overlayName);
    static Camera* TopOverlayCamera();

    // The lock and the curtains: lock.cpp

    // Curtains whatever takes the input; `enableCurtain` also shows the busy indicator. Locks do not nest.
    static void Lock(bool enableCurtain, const std::string& message);
    static void Lock() { Lock(false, ""); }
    static void Lock(bool enableCurtain) { Lock(enableCurtain, "Loading..."); }
    static void Lock(const std::string& message) { Lock(true, message); }
    // Without this a literal would choose the flag's overload.
    static void Lock(const char* message) { Lock(true, message); }
    static void Unlock();
    static bool IsLocked();
    static void SetIsLocked(bool locked);
    // A raised curtain swallows every touch on its member.
    static void SetCurtain(SceneObject* sceneMember, bool isOn);
    static SceneObject* GetCurtain(const SceneObject& sceneMember);
    static void TurnOnCamera(SceneObject& scene, bool isOn);
    // Makes the camera's object swallow the touches on the banner's strip at the bottom of its view.
    static void BlockBanner(Camera* cam);

    // The back key: back_key.cpp

    static bool EnableAndroidEscapeEvent();
    static void SetEnableAndroidEscapeEvent(bool enabled);
    // Sends "OnEscape" to the current popup, or else to the current screen.
    static void Escape();

    // Engine scenes: engine_scene_change.cpp

    // Replaces the engine scene, by way of `loadingScene`, and enters a screen of the new one.
    static void ChangeEngineScene(const std::string& engineSceneName, const std::string& sceneName,
                                  Any param = {}, const std::string& loadingScene = kNoLoadingScene);
    static float LoadingProgress();
    static void SetLoadingProgress(float progress);

    // Messages and look-ups: members.cpp. Every look-up gives null when there is nothing to find.

    // To the current screen, the open popups and the shown overlays that carry a `T`. True when there was
    // one.
    template <class T>
    static bool SendMessage(std::string_view messageName, const Any& param = {},
                            Receiver receiver = Receiver::Required) {
        return SendMessage(TypeOf<T>(), messageName, param, receiver);
    }

    static Component* GetHandler(const SceneObject& go);
    // `type` is `TypeOf<T>()` of a component or an interface.
    static Component* GetHandlerTyped(const SceneObject& go, const TypeInfo& type);
    static bool HasHandlerTyped(const SceneObject& go, const TypeInfo& type);
    // `go` or its nearest ancestor with such a component.
    static SceneObject* FindHandler(SceneObject& go, const TypeInfo& type);
    static bool IsSceneRoot(const SceneObject& go);
    static SceneObject* FindSceneRoot(SceneObject& go);
    // Among the active objects of the subtree, `go` included.
    static SceneObject* FindInChildren(SceneObject& go, std::string_view name);
    // The camera of the member that holds `go`.
    static Camera* FindCameraForObject(SceneObject& go);
    static Camera* GetCamera(const SceneObject* sceneMember);
    // In the world.
    static Bounds GetRenderBound(SceneObject& go);
    // With the colliders, and relative to the position of `go`.
    static Bounds GetBound(SceneObject& go);
    static Vec2 GetCameraSizeInWorldSpace(const Camera& cam);
    static bool SupportsFastBlur();

private:
    friend class Transition;

    static bool SendMessage(const TypeInfo& type, std::string_view messageName, const Any& param,
                            Receiver receiver);

    static void OnWillLeaveScene();
    static void OnDidLeaveScene();
    static void OnWillEnterScene(const Any& param);
    static void OnDidEnterScene();
};

}  // namespace pinloop

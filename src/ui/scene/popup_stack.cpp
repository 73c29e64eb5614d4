// Opening, queueing and closing popups.
#include <fmt/format.h>

#include "engine/render/camera.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/tasks/task_manager.h"
#include "ui/popups/animation_handler.h"
#include "ui/scene/scene_state.h"
#include "ui/ui_ads.h"

namespace pinloop {
namespace {

// Null, after a failed assertion, unless the popup exists and is not on the stack.
SceneObject* RequireClosedPopup(const std::string& name) {
    SceneObject* popup = RequireMember(SceneState::Get().popupCache, name, "popup not found.");
    const bool closed = Debugger::Assert(!Scene::IsPopupOpen(name), "'" + name + "' popup aleady shown.");
    return closed ? popup : nullptr;
}

// Calls `proceed` at once, or after an advert that is due, which takes the place of the popup's animation.
void AfterInterstitial(const std::string& zone, bool isEnter, std::function<void(bool skipAnim)> proceed) {
    UiAds& ads = UiAds::Get();
    // Without an advert `proceed` runs inside this call and the popup keeps its animation.
    if (ads.IsRich() || !ads.IsPossibleToShowInterstitial(zone, isEnter)) return proceed(false);
    // The advert's own result is ignored: the popup goes on either way, or it would stay half
    // opened or half closed.
    ads.ShowInterstitial(zone, isEnter, [proceed = std::move(proceed)](bool) { proceed(true); });
}

// The first popup gets the base depth and each further one lies 1 above the popup before it: with
// a base of 4 they stand at 4, 5, 6. Only the first has to curtain the screen and the overlays; a
// later one curtains just its predecessor.
void PutInFront(const SceneObject& popup, SceneObject* prevPopup) {
    const SceneState& state = SceneState::Get();
    const Camera* below = prevPopup ? Scene::GetCamera(prevPopup) : nullptr;
    Camera* camera = Scene::GetCamera(&popup);
    if (Debugger::Assert(camera, "popupCamera is null")) {
        camera->depth = below ? below->depth + 1 : state.popupBaseDepth;
    }
    if (prevPopup) {
        Scene::SetCurtain(prevPopup, true);
    } else {
        state.SetCurtainsUnderPopups(true);
    }
}

// In both routines the popup may go with its engine scene during any wait.
Routine CoShowPopup(Ref<SceneObject> popup, Any param, Ref<SceneObject> prevPopup, bool skipAnim) {
    SceneState& state = SceneState::Get();
    // Counted before the first wait, so that ClosePopup is already refused while this routine
    // waits for a closing to end.
    ++state.popupShowAnimationCount;
    // The end of a closing that is under way would hide the popup again.
    while (popup && popup == state.closingPopup) co_await NextFrame{};

    if (Debugger::Assert(popup.get(), "popup is null")) {
        PutInFront(*popup, prevPopup.get());
        EnterMember(*popup, "OnEnterPopup", param);
        auto* animation = popup->GetComponent<IAnimationHandler>();
        if (animation && !skipAnim) co_await TaskManager::StartRoutine(animation->CoShowAnimation());
    }
    // Another popup may have opened on top during the animation and raised this curtain, which
    // must then stay up.
    if (popup && popup == Scene::CurrentPopup()) Scene::SetCurtain(popup.get(), false);
    // Lowered before the message below, so that OnDidEnterPopup may itself close the popup when no
    // other is still opening.
    --state.popupShowAnimationCount;
    if (popup) SendOptional(*popup, "OnDidEnterPopup");
}

Routine CoClosePopup(Ref<SceneObject> popup, bool skipAnim, Action onClosed) {
    SceneState& state = SceneState::Get();
    // The flag makes ClosePopup refuse a second closing, and closingPopup makes CoShowPopup wait
    // if the same popup is to open again.
    state.isPopupClosing = true;
    state.closingPopup = popup;
    if (popup) {
        Scene::SetCurtain(popup.get(), true);
        SendOptional(*popup, "OnWillLeavePopup");
        auto* animation = popup->GetComponent<IAnimationHandler>();
        if (animation && !skipAnim) co_await TaskManager::StartRoutine(animation->CoHideAnimation());
    }
    if (popup) {
        SendOptional(*popup, "OnLeavePopup");
        popup->SetActive(false);
    }
    // The stack has already let go of the closed popup, so this reaches whatever is in front now.
    // Its curtain stays up if the input is locked.
    state.SetFrontCurtains(Scene::IsLocked());
    state.isPopupClosing = false;
    state.closingPopup = nullptr;
    // Comes last, with the closing state already reset, so that the callback may open or close
    // popups itself.
    onClosed();
}

// Skips the levels whose popups still wait for their turn.
Ref<SceneObject> TopmostShownPopup() {
    const std::vector<PopupItem>& stack = SceneState::Get().popupStack;
    const auto shown = std::find_if(stack.rbegin(), stack.rend(), std::mem_fn(&PopupItem::hasShown));
    return shown == stack.rend() ? nullptr : shown->request.popup;
}

void OpenTopIfWaiting() {
    std::vector<PopupItem>& stack = SceneState::Get().popupStack;
    if (stack.empty() || stack.back().hasShown) return;
    // Looked up before the top is marked as shown, or else the search would find the top itself.
    const Ref<SceneObject> prevPopup = TopmostShownPopup();
    // Marked before any advert or wait, so that a second call meanwhile does not open the same
    // popup again.
    stack.back().hasShown = true;
    // A copy, because the stack may change before the advert ends.
    const PopupRequest request = stack.back().request;
    Log::Info(fmt::format(">>>>>>>>>>>>>>> [ {} ]", request.name));
    AfterInterstitial(request.name, true, [request, prevPopup](bool skipAnim) {
        TaskManager::StartRoutine(CoShowPopup(request.popup, request.param, prevPopup, skipAnim));
    });
}

// The first popup of its queue, if any, takes the level over.
PopupRequest TakeTop() {
    // The stack must not be empty. If A is on top with B and C in its queue, A is returned and the
    // level becomes B, not yet shown, with C still queued. With an empty queue the level goes.
    std::vector<PopupItem>& stack = SceneState::Get().popupStack;
    PopupItem& top = stack.back();
    PopupRequest taken = std::move(top.request);
    if (top.queue.empty()) {
        stack.pop_back();
    } else {
        top.request = std::move(top.queue.front());
        top.queue.pop_front();
        top.hasShown = false;
    }
    return taken;
}

// The request must already be off the stack, since the steps after the closing look at the stack
// to find what comes next.
void Close(const PopupRequest& request, Any result) {
    Log::Info(fmt::format("<<<<<<<<<<<<<<< [ {} ]", request.name));
    const Action onClosed = [callback = request.callback, result = std::move(result)] {
        // A callback that throws must not strand the popup that waits behind.
        if (callback) RunLogged([&] { callback(result); });
        // If the callback has opened a popup, that one is on top and already marked, so nothing
        // happens here. The popup waiting beneath gets its turn when the new one closes.
        OpenTopIfWaiting();
    };
    AfterInterstitial(request.name, false, [popup = request.popup, onClosed](bool skipAnim) {
        TaskManager::StartRoutine(CoClosePopup(popup, skipAnim, onClosed));
    });
}

}  // namespace

// True means that the popup has its level on the stack. It may enter later, after an advert or
// after its own closing has ended.
bool Scene::ShowPopup(const std::string& popupName, Any param, PopupCallback onClose) {
    SceneObject* popup = RequireClosedPopup(popupName);
    if (!popup) return false;
    SceneState::Get().popupStack.emplace_back().request = {popup, popupName, std::move(param),
                                                           std::move(onClose)};
    OpenTopIfWaiting();
    onPopupOpened().Raise();
    return true;
}

void Scene::QueuePopup(const std::string& popupName, Any param, PopupCallback onClose) {
    std::vector<PopupItem>& stack = SceneState::Get().popupStack;
    if (stack.empty()) {
        ShowPopup(popupName, std::move(param), std::move(onClose));
    } else if (SceneObject* popup = RequireClosedPopup(popupName)) {
        // The queue belongs to the level that is on top now: with B above A, the new popup follows
        // B and not A.
        stack.back().queue.push_back({popup, popupName, std::move(param), std::move(onClose)});
    }
}

bool Scene::ClosePopup(const std::string& popupName, Any param) {
    if (!RequireMember(SceneState::Get().popupCache, popupName, "is not exist.")) return false;
    if (IsPopupClosing() || IsPopupShowing()) {
        Log::Warning(IsPopupClosing() ? "Scene.ClosePopup : Another popup is closing."
                                      : "Scene.ClosePopup : Another popup is showing.");
        return false;
    }
    if (!IsPopupOpen()) return false;

    // The level is taken before the hide animation, so CurrentPopup already gives the next popup
    // while the old one is still leaving. A name other than the current one fails the assertion,
    // but the current popup closes all the same.
    const PopupRequest closed = TakeTop();
    Debugger::Assert(closed.name == popupName,
                     fmt::format("'{}' is not current popup. Current is {}", popupName, closed.name));
    Close(closed, std::move(param));
    // Tells that the closing was accepted; the animation and the close callback may still be to
    // come.
    onPopupClosed().Raise();
    return true;
}

// A name that is taken keeps its old entry, and the refused object is not hidden.
bool Scene::RegistPopup(SceneObject& popupRoot) {
    if (!SceneState::Get().popupCache.emplace(popupRoot.name(), popupRoot).second) {
        Log::Error("'" + popupRoot.name() + "' is already registered.");
        return false;
    }
    popupRoot.SetActive(false);
    return true;
}

// The levels themselves stay on the stack; the callbacks of the dropped requests are not called.
void Scene::ClearQueuePopup() {
    std::vector<PopupItem>& stack = SceneState::Get().popupStack;
    for (auto item = stack.rbegin(); item != stack.rend(); ++item) {
        std::string text = "Deleted Queue Popup!";
        for (const PopupRequest& queued : item->queue) text += " " + queued.name;
        Debugger::Assert(item->queue.empty(), text);
        item->queue.clear();
    }
}

void Scene::ClearPopupStack() {
    std::vector<PopupItem>& stack = SceneState::Get().popupStack;
    std::string text = "UnClosed Popup!";
    for (auto item = stack.rbegin(); item != stack.rend(); ++item) text += " " + item->request.name;
    Debugger::Assert(stack.empty(), text);
    // Nobody can close them now, and they stay until their engine scene goes: curtained, they take no touch.
    for (const PopupItem& item : stack) {
        if (item.hasShown && item.request.popup) SetCurtain(item.request.popup.get(), true);
    }
    // The queues go with their levels, and no close callback is called.
    stack.clear();
}

// The top level counts even while its popup waits for its turn. Null also when the popup's object
// has gone, although its level is still on the stack.
SceneObject* Scene::CurrentPopup() {
    const std::vector<PopupItem>& stack = SceneState::Get().popupStack;
    return stack.empty() ? nullptr : stack.back().request.popup.get();
}

Camera* Scene::PopupCamera() {
    const SceneObject* popup = CurrentPopup();
    return Debugger::Assert(popup, "Scene.PopupCamera : No popup is current.") ? GetCamera(popup) : nullptr;
}

bool Scene::IsPopupOpen() { return CurrentPopup() != nullptr; }

// Looks at the current request of each level, shown or not, but not into the queues.
bool Scene::IsPopupOpen(const std::string& popupName) {
    return std::ranges::any_of(SceneState::Get().popupStack,
                               [&](const PopupItem& item) { return item.request.name == popupName; });
}

bool Scene::IsPopupClosing() { return SceneState::Get().isPopupClosing; }

void Scene::SetIsPopupClosing(bool closing) { SceneState::Get().isPopupClosing = closing; }

int Scene::PopupShowAnimationCount() { return SceneState::Get().popupShowAnimationCount; }

void Scene::SetPopupShowAnimationCount(int count) { SceneState::Get().popupShowAnimationCount = count; }

Event<>& Scene::onPopupOpened() { return SceneState::Get().onPopupOpened; }

Event<>& Scene::onPopupClosed() { return SceneState::Get().onPopupClosed; }

}  // namespace pinloop

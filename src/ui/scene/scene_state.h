// The data behind `Scene`, and the helpers that its source files share. Not for use outside this folder.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/runtime/state.h"
#include "foundation/containers/circular_quene.h"
#include "ui/scene/scene.h"

namespace pinloop {

struct PopupRequest {
    Ref<SceneObject> popup;
    std::string name;
    Any param;
    Scene::PopupCallback callback;
};

// One level of the popup stack.
struct PopupItem {
    PopupRequest request;
    bool hasShown = false;
    // These take this level in turn.
    std::deque<PopupRequest> queue;
};

struct SceneState {
    using Members = std::map<std::string, Ref<SceneObject>, std::less<>>;

    static constexpr size_t kHistoryLength = 10;

    static SceneState& Get() { return State<SceneState>(); }

    // Finds the members under the three roots and deactivates them. False when a root is missing.
    bool CollectMembers();
    std::vector<Ref<SceneObject>> ActiveOverlays() const;
    // The curtains of the current screen and of every active overlay.
    void SetCurtainsUnderPopups(bool raised) const;
    // The curtain of the current popup, or without one those under the popups.
    void SetFrontCurtains(bool raised) const;

    Members sceneCache, popupCache, overlayCache;

    Ref<SceneObject> currentScene;
    CircularQuene<std::string> sceneHistory{kHistoryLength};
    float sceneChangeTime = 1;
    bool moveBackward = false;
    bool hasEnteredFirstScene = false;
    Event<> onSceneEntered, onSceneLeaved;

    // The top is at the back.
    std::vector<PopupItem> popupStack;
    float popupBaseDepth = 0;
    int popupShowAnimationCount = 0;
    bool isPopupClosing = false;
    Ref<SceneObject> closingPopup;
    Event<> onPopupOpened, onPopupClosed;

    bool isLocked = false;
    float loadingProgress = 0;
};

// Fails the assertion "'<name>' <complaint>" and gives null when there is no such member.
SceneObject* RequireMember(const SceneState::Members& members, const std::string& name,
                           std::string_view complaint);
// Activates the member and sends it "DoDataExchange" and its enter message.
void EnterMember(SceneObject& member, std::string_view enterMessage, const Any& param);
void SendOptional(SceneObject& member, std::string_view message, const Any& argument = {});
// The transition of a change in which no advert is due.
Transition& DefaultTransition();

}  // namespace pinloop

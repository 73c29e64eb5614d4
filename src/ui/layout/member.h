// Builds the frame of a screen, popup or overlay: its object under the right root, its camera and its
// curtain.
//
//     SceneObject& popup = Member::Add<PausePopupHandler>("PausePopup").object();
//     Member::SlideIn(popup.AddChild("panel"));
#pragma once

#include <string>

#include "ui/popups/popup_animation.h"
#include "ui/scene/scene.h"

namespace pinloop {

// For use while an engine scene is being built, so that a handler wakes with its whole layout in place.
class Member final {
public:
    // What a member draws lies behind its curtain: at a greater z.
    static constexpr float kCameraZ = -50, kCurtainZ = -45;

    // Makes the three roots. Call it once in each engine scene, before its members are added.
    static void AddRoots();

    // The handler's interface chooses the root.
    template <std::derived_from<IHandlerBase> Handler, class... Args>
    static Handler& Add(std::string name, Args&&... args) {
        constexpr bool kScreen = std::derived_from<Handler, IGameScene>;
        constexpr bool kPopup = std::derived_from<Handler, IPopupWnd>;
        const char* root = kScreen  ? Scene::kGameSceneName
                           : kPopup ? Scene::kPopupWndName
                                    : Scene::kUIOverlayName;
        return AddFrame(root, std::move(name)).template AddComponent<Handler>(std::forward<Args>(args)...);
    }

    // Gives the popup that holds `panel` an animation: the panel comes up from below and leaves downwards.
    // `dimmer` is shown from the start of the opening to the start of the closing.
    static PopupAnimation& SlideIn(SceneObject& panel, SceneObject* dimmer = nullptr);

private:
    static SceneObject& AddFrame(std::string_view rootName, std::string name);
};

}  // namespace pinloop

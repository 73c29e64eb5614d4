// Overlays: members that are shown and closed whatever the screen.
#include "engine/render/camera.h"
#include "ui/scene/scene_state.h"

namespace pinloop {
namespace {

SceneObject* RequireOverlay(const std::string& name) {
    return RequireMember(SceneState::Get().overlayCache, name, "overlay not found.");
}

}  // namespace

// Gives a list of its own, so a caller can go on through it while overlays are shown or closed.
std::vector<Ref<SceneObject>> SceneState::ActiveOverlays() const {
    std::vector<Ref<SceneObject>> active;
    for (const auto& [name, overlay] : overlayCache) {
        if (overlay && overlay->activeSelf()) active.push_back(overlay);
    }
    return active;
}

void Scene::ShowOverlay(const std::string& overlayName, const Any& param) {
    SceneObject* overlay = RequireOverlay(overlayName);
    if (!overlay) return;
    EnterMember(*overlay, "OnEnterUIOveray", param);
    // CloseOverlay leaves the curtain raised, so it has to be lowered here. That comes last, once
    // the enter message has been handled.
    SetCurtain(overlay, false);
}

void Scene::CloseOverlay(const std::string& overlayName) {
    SceneObject* overlay = RequireOverlay(overlayName);
    if (!overlay) return;
    // Sent while the overlay is still active, before it is hidden.
    overlay->SendMessage("OnLeaveUIOveray");
    overlay->SetActive(false);
    SetCurtain(overlay, true);
}

Camera* Scene::TopOverlayCamera() {
    Camera* top = nullptr;
    for (const Ref<SceneObject>& overlay : SceneState::Get().ActiveOverlays()) {
        Camera* camera = GetCamera(overlay.get());
        // The comparison starts from 0, so a camera at depth 0 or below is not chosen. With depths
        // 2 and 5 the camera at 5 wins.
        if (camera && camera->depth > (top ? top->depth : 0)) top = camera;
    }
    return top;
}

}  // namespace pinloop

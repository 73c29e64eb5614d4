#include "ui/layout/member.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "ui/layout/look.h"
#include "ui/scene/curtain.h"

namespace pinloop {
namespace {

// Screens keep the depth 0, and a popup is given its depth as it opens.
constexpr float kOverlayDepth = 1;

// While one engine scene replaces another both have their roots; the newer is the one being built.
SceneObject& NewestRoot(std::string_view name) {
    const std::vector<SceneObject*>& roots = World::Roots();
    const auto found =
        std::find_if(roots.rbegin(), roots.rend(), [&](auto* root) { return root->name() == name; });
    if (found == roots.rend())
        throw std::logic_error(fmt::format("No root {}: call Member::AddRoots.", name));
    return **found;
}

Camera& AddCamera(SceneObject& member) {
    auto& camera = member.AddChild(Scene::kCameraName, {0, 0, Member::kCameraZ}).AddComponent<SpriteCamera>();
    camera.nativeResolution = look::kViewSize * kPixelsPerUnit;
    camera.orthographicSize = look::kViewSize.y / 2;
    camera.scope = member;
    return camera;
}

// It starts raised, so that a popup takes no touches during its first opening either.
void AddCurtain(SceneObject& member, Camera& camera) {
    SceneObject& curtain = member.AddChild(Scene::kCurtainName, {0, 0, Member::kCurtainZ});
    auto& box = curtain.AddComponent<BoxCollider>();
    curtain.AddComponent<Curtain>().Cover(camera, box);
}

}  // namespace

void Member::AddRoots() {
    for (const char* name : {Scene::kGameSceneName, Scene::kPopupWndName, Scene::kUIOverlayName}) {
        SceneObject::Create(name);
    }
}

SceneObject& Member::AddFrame(std::string_view rootName, std::string name) {
    SceneObject& member = NewestRoot(rootName).AddChild(std::move(name));
    Camera& camera = AddCamera(member);
    if (rootName == Scene::kUIOverlayName) camera.depth = kOverlayDepth;
    AddCurtain(member, camera);
    return member;
}

PopupAnimation& Member::SlideIn(SceneObject& panel, SceneObject* dimmer) {
    const Ref<SceneObject> popup = Scene::FindHandler(panel, TypeOf<IPopupWnd>());
    auto& animation = popup->AddComponent<PopupAnimation>(Scene::GetCamera(popup.get()), panel);
    animation.bg = dimmer;
    animation.showDirection = DIRECTION::UP;
    animation.closeDirection = DIRECTION::DOWN;
    return animation;
}

}  // namespace pinloop

// The input lock, and the curtains that it is made of.
#include "foundation/diagnostics/debugger.h"
#include "foundation/extensions/scene_object_ext.h"
#include "ui/busy/indicator_with_message.h"
#include "ui/scene/curtain.h"
#include "ui/scene/scene_state.h"

namespace pinloop {
namespace {

// The share is 5/64: a view 10 units high gets a strip 0.78125 units high.
constexpr float kBannerShareOfHeight = 0.078125f;

}  // namespace

// Without a current screen the overlays keep their curtains as they are, too.
void SceneState::SetCurtainsUnderPopups(bool raised) const {
    if (!currentScene) return;
    Scene::SetCurtain(currentScene.get(), raised);
    for (const Ref<SceneObject>& overlay : ActiveOverlays()) Scene::SetCurtain(overlay.get(), raised);
}

// With a popup open only the topmost one changes. What lies beneath it was curtained when the
// popup opened and must stay so.
void SceneState::SetFrontCurtains(bool raised) const {
    if (SceneObject* popup = Scene::CurrentPopup()) {
        Scene::SetCurtain(popup, raised);
    } else {
        SetCurtainsUnderPopups(raised);
    }
}

// The flag outlasts this call's curtains: CoClosePopup reads it to decide whether the member that
// comes to the front stays curtained.
void Scene::Lock(bool enableCurtain, const std::string& message) {
    Log::Info("Scene.Lock");
    SceneState::Get().SetFrontCurtains(true);
    if (enableCurtain) IndicatorWithMessage::Show(message);
    SetIsLocked(true);
}

void Scene::Unlock() {
    Log::Info("Scene.UnLock");
    SceneState::Get().SetFrontCurtains(false);
    IndicatorWithMessage::Hide();
    SetIsLocked(false);
}

bool Scene::IsLocked() { return SceneState::Get().isLocked; }

void Scene::SetIsLocked(bool locked) { SceneState::Get().isLocked = locked; }

// All the parts are checked before anything changes, so a member that lacks one keeps its present
// state.
void Scene::SetCurtain(SceneObject* sceneMember, bool isOn) {
    if (!Debugger::Assert(sceneMember, "sceneMember is null")) return;
    SceneObject* curtain = GetCurtain(*sceneMember);
    if (!Debugger::Assert(curtain, "curtain is null")) return;
    Camera* camera = GetCamera(sceneMember);
    if (!Debugger::Assert(camera, "cam is null")) return;
    auto* box = curtain->GetComponent<BoxCollider>();
    if (!Debugger::Assert(box, "boxCol is null")) return;

    // Fitted to the camera at each raising, before the curtain becomes active; lowering needs no
    // fit.
    if (isOn) SceneObjectExt::GetOrCreateComponent<Curtain>(*curtain).Cover(*camera, *box);
    SendOptional(*sceneMember, "OnCurtainActive", isOn);
    curtain->SetActive(isOn);
}

// A missing handler or collider only fails an assertion; the result is null only when the curtain
// child itself is missing.
SceneObject* Scene::GetCurtain(const SceneObject& sceneMember) {
    Debugger::Assert(GetHandler(sceneMember), "Scene.GetCurtain no handler on " + sceneMember.name());
    SceneObject* curtain = sceneMember.Find(kCurtainName);
    Debugger::Assert(curtain && curtain->GetComponent<BoxCollider>(),
                     "Scene.GetCurtain no curtain in " + sceneMember.name());
    return curtain;
}

// The curtain is lowered whichever way the camera is switched.
void Scene::TurnOnCamera(SceneObject& scene, bool isOn) {
    if (Camera* camera = FindCameraForObject(scene)) camera->SetEnabled(isOn);
    SetCurtain(&scene, false);
}

void Scene::BlockBanner(Camera* cam) {
    if (!Debugger::Assert(cam, "Scene.BlockBanner cam is null")) return;
    const Rect view = cam->screenExtents();
    const Rect strip{view.min, view.At({1, kBannerShareOfHeight})};
    const float thickness = dynamic_cast<const SpriteCamera*>(cam) ? 1 : 0.1f;
    // An existing box is reused, so a repeated call resizes it instead of adding a second one.
    auto& box = SceneObjectExt::GetOrCreateComponent<BoxCollider>(cam->object());
    box.size = Vec3(strip.size(), thickness);
    box.center = Vec3(strip.center(), 1);
    box.SetEnabled(true);
}

}  // namespace pinloop

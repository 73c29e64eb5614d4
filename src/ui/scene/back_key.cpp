// The phone's back key, which reaches the current popup or screen as "OnEscape".
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "ui/input/back_key_release.h"
#include "ui/items/sprite_ui_manager.h"
#include "ui/scene/scene_state.h"

namespace pinloop {
namespace {

struct BackKey final : Trackable {
    void OnAndroidEscape() {
        passTime += Time::DeltaTime();
        if (Scene::IsLocked() || !IsBackKeyReleased() || passTime < Scene::ESCAPE_TIME_INTERVAL) return;
        // A closing popup has left the stack, but its callback has yet to act on the screen.
        if (Scene::IsPopupClosing()) return;
        passTime = 0;
        Scene::Escape();
    }

    bool enabled = false;
    // Since the last key that was accepted.
    float passTime = 0;
};

}  // namespace

bool Scene::EnableAndroidEscapeEvent() { return State<BackKey>().enabled; }

void Scene::SetEnableAndroidEscapeEvent(bool enabled) {
    BackKey& key = State<BackKey>();
    key.enabled = enabled;
    Event<>& inputUpdate = SpriteUIManager::Instance().OnInputUpdate;
    inputUpdate.Remove(key);
    if (enabled) inputUpdate.Add(&key, &BackKey::OnAndroidEscape);
}

void Scene::Escape() {
    if (SceneObject* front = IsPopupOpen() ? CurrentPopup() : CurrentScene()) {
        SendOptional(*front, "OnEscape");
    } else {
        Log::Warning("Escape : Does not response any scene or popup.");
    }
}

}  // namespace pinloop

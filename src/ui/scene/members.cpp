// Collecting the members, messages to them, and look-ups.
#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/runtime/application.h"
#include "engine/scene/world.h"
#include "foundation/diagnostics/debugger.h"
#include "ui/scene/scene_state.h"

namespace pinloop {
namespace {

// Matches by containment, not equality: an object named "GameSceneOld" would count as a second
// "GameScene". Several matches fail the assertion, but the first is still used; with no match the
// result is null.
SceneObject* FindRoot(const std::string& name) {
    std::vector<SceneObject*> found = World::Objects();
    // An engine scene that has just been unloaded is still there until the end of the frame.
    std::erase_if(found, [&](SceneObject* object) {
        return !Contains(object->name(), name) || object->root().isBeingDestroyed();
    });
    Debugger::Assert(found.size() == 1, "Root must be one : " + name);
    return found.empty() ? nullptr : found.front();
}

// The cache is emptied only once the root is found, so a missing root leaves the old entries. Of
// two children with the same name the later one replaces the earlier. A child without the handler
// fails the assertion but is cached all the same.
template <class Handler>
bool InitCache(const std::string& rootName, SceneState::Members& cache) {
    const SceneObject* root = FindRoot(rootName);
    if (!root) return false;
    cache.clear();
    // Walks a copy, so the loop does not depend on the root's own list staying the same while
    // members are switched off.
    for (SceneObject* member : std::vector(root->children())) {
        Debugger::Assert(member->GetComponent<Handler>(), "Cant found handler - " + member->name());
        cache[member->name()] = member;
        member->SetActive(false);
    }
    return true;
}

// Members without a camera are passed over, and the result is never below `atLeast`.
float GreatestCameraDepth(const SceneState::Members& members, float atLeast) {
    float depth = atLeast;
    for (const auto& [name, member] : members) {
        if (const Camera* camera = Scene::GetCamera(member.get())) depth = std::max(depth, camera->depth);
    }
    return depth;
}

template <class Part>
void Enclose(Bounds& bounds, SceneObject& go) {
    for (const Part* part : go.GetComponentsInChildren<Part>()) bounds.Encapsulate(part->bounds());
}

}  // namespace

// Stops at the first root that is missing. Caches collected before it are already new, while the
// later ones, the popup stack and the base depth stay as they were.
bool SceneState::CollectMembers() {
    if (!InitCache<IGameScene>(Scene::kGameSceneName, sceneCache) ||
        !InitCache<IPopupWnd>(Scene::kPopupWndName, popupCache) ||
        !InitCache<IUIOverlay>(Scene::kUIOverlayName, overlayCache)) {
        return false;
    }
    // Popups that were open when their engine scene went.
    std::erase_if(popupStack, [](const PopupItem& item) { return !item.request.popup; });
    const float frontmost =
        GreatestCameraDepth(overlayCache, GreatestCameraDepth(sceneCache, popupBaseDepth));
    // Gives a whole number above every screen and overlay camera: a greatest depth of 3.5 gives
    // 4.5, cut to 4, and a depth of 3 gives 4 as well. The old base takes part in the comparison,
    // so a further collection starts from it.
    popupBaseDepth = std::trunc(frontmost + 1);
    return true;
}

// An entry whose object has gone counts as missing, just like an unknown name.
SceneObject* RequireMember(const SceneState::Members& members, const std::string& name,
                           std::string_view complaint) {
    const auto found = members.find(name);
    SceneObject* member = found == members.end() ? nullptr : found->second.get();
    Debugger::Assert(member, fmt::format("'{}' {}", name, complaint));
    return member;
}

// The member is activated before its handler is checked, so one without a handler fails the
// assertion but is already on show.
void EnterMember(SceneObject& member, std::string_view enterMessage, const Any& param) {
    member.SetActive(true);
    Debugger::AssertInspector(Scene::GetHandler(member));
    member.SendMessage("DoDataExchange");
    member.SendMessage(enterMessage, param.has_value() ? param : Any(Ref<SceneObject>(member)));
}

// For messages that a member may leave unanswered.
void SendOptional(SceneObject& member, std::string_view message, const Any& argument) {
    member.SendMessage(message, argument, Receiver::Optional);
}

// The order is the screen, then the popups from the top down, then the overlays.
bool Scene::SendMessage(const TypeInfo& type, std::string_view messageName, const Any& param,
                        Receiver receiver) {
    const SceneState& state = SceneState::Get();
    // Listed first, because a receiver may open or close popups.
    std::vector<Ref<SceneObject>> members{state.currentScene};
    // A popup that still waits for its turn is not active and so gets nothing.
    for (auto item = state.popupStack.rbegin(); item != state.popupStack.rend(); ++item) {
        const Ref<SceneObject>& popup = item->request.popup;
        if (popup && popup->activeSelf()) members.push_back(popup);
    }
    for (const Ref<SceneObject>& overlay : state.ActiveOverlays()) members.push_back(overlay);

    // This also drops the current screen when there is none, since it was listed unchecked.
    std::erase_if(members, [&](const auto& member) { return !member || !HasHandlerTyped(*member, type); });
    for (const Ref<SceneObject>& member : members) member->SendMessage(messageName, param, receiver);
    // Tells that a member of this type was found, not that it had a method for the message.
    return !members.empty();
}

Component* Scene::GetHandler(const SceneObject& go) { return GetHandlerTyped(go, TypeOf<IHandlerBase>()); }

// With several matching components the first in the object's order wins.
Component* Scene::GetHandlerTyped(const SceneObject& go, const TypeInfo& type) {
    for (const auto& component : go.components()) {
        if (type.IsInstance(*component)) return component.get();
    }
    return nullptr;
}

bool Scene::HasHandlerTyped(const SceneObject& go, const TypeInfo& type) {
    return GetHandlerTyped(go, type) != nullptr;
}

SceneObject* Scene::FindHandler(SceneObject& go, const TypeInfo& type) {
    SceneObject* holder = &go;
    while (holder && !HasHandlerTyped(*holder, type)) holder = holder->parent();
    return holder;
}

bool Scene::IsSceneRoot(const SceneObject& go) { return HasHandlerTyped(go, TypeOf<IGameScene>()); }

SceneObject* Scene::FindSceneRoot(SceneObject& go) { return FindHandler(go, TypeOf<IGameScene>()); }

SceneObject* Scene::FindInChildren(SceneObject& go, std::string_view name) {
    for (SceneObject* object : go.Subtree()) {
        if (object->name() == name) return object;
    }
    return nullptr;
}

// Climbs from `go` to the root. An object without a handler is passed over, and so is a handler
// with no camera below it, so the search can go on to an outer member.
Camera* Scene::FindCameraForObject(SceneObject& go) {
    for (SceneObject* holder = &go; holder; holder = holder->parent()) {
        if (!GetHandler(*holder)) continue;
        if (auto* camera = holder->GetComponentInChildren<Camera>()) return camera;
    }
    return nullptr;
}

// Unlike FindCameraForObject this looks only at the child named by kCameraName, and does not
// climb.
Camera* Scene::GetCamera(const SceneObject* sceneMember) {
    if (!Debugger::Assert(sceneMember, "Scene.GetCamera sceneMember is null")) return nullptr;
    Debugger::Assert(GetHandler(*sceneMember), "Scene.GetCamera no handler on " + sceneMember->name());
    const SceneObject* child = sceneMember->Find(kCameraName);
    Camera* camera = child ? child->GetComponent<Camera>() : nullptr;
    Debugger::Assert(camera, "Scene.GetCamera no camera in " + sceneMember->name());
    return camera;
}

// Starts as a point at the object's position, so the result contains that position, and without
// renderers it has no size.
Bounds Scene::GetRenderBound(SceneObject& go) {
    const Vec3 origin = go.transform().position();
    Bounds bounds{origin, origin};
    Enclose<Renderer>(bounds, go);
    return bounds;
}

Bounds Scene::GetBound(SceneObject& go) {
    Bounds bounds = GetRenderBound(go);
    Enclose<Collider>(bounds, go);
    const Vec3 origin = go.transform().position();
    // For an object at x = 10 whose parts span 8 to 13, the result spans -2 to 3.
    return {bounds.min - origin, bounds.max - origin};
}

Vec2 Scene::GetCameraSizeInWorldSpace(const Camera& cam) { return cam.screenExtents().size(); }

// Compared in lower case, so the capitals in the device's name do not matter.
bool Scene::SupportsFastBlur() { return !Contains(ToLower(Application::GraphicsDeviceName()), "adreno"); }

}  // namespace pinloop

/*
 * Builds, copies, moves and switches the tree of scene objects, and passes messages to their
 * components. An object is active when it is switched on itself, is not being built and has an
 * active parent or none; `RefreshActivity` works this out anew after each change and tells the
 * components. New objects go through `Build`, which holds them inactive until they are complete.
 * Destruction is only queued here, in the `World`.
 */
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include "engine/runtime/log.h"
#include "engine/runtime/state.h"
#include "engine/scene/world.h"

namespace pinloop {
namespace {

void Gather(SceneObject& object, Inactive inactive, std::vector<SceneObject*>& found) {
    // An inactive object ends the walk for its whole subtree, as nothing below it can be active.
    if (inactive == Inactive::Skip && !object.activeInHierarchy()) return;
    found.push_back(&object);
    for (SceneObject* child : object.children()) Gather(*child, inactive, found);
}

void ReportUnanswered(const SceneObject& object, std::string_view method) {
    Log::Error(fmt::format("The message '{}' has no receiver on '{}'.", method, object.name()));
}

}  // namespace

SceneObject::SceneObject(std::string name)
    : name_(std::move(name)), instanceId_(++State<World>().lastInstanceId_) {
    // Comes first, so that the transform is always component 0; `CopyInto` relies on this.
    transform_ = &AddComponent<Transform>();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return Build(std::move(name), parent, [](SceneObject&) {});
}

SceneObject& SceneObject::Build(std::string name, SceneObject* parent, const Builder& builder) {
    SceneObject& object =
        State<World>().Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent);
    // While held, the object and all below it stay inactive, so components added by the builder do
    // not wake one by one. The flag may already be set on adoption, and is then put back
    // afterwards, so that the object goes on waiting for its scene.
    const bool heldByScene = std::exchange(object.building_, true);
    try {
        builder(object);
    } catch (...) {
        // The hold is left in place, so that a half-built object does not wake before it is
        // destroyed.
        object.Destroy();
        throw;
    }
    object.building_ = heldByScene;
    object.RefreshActivity();
    return object;
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    SceneObject& child = Create(std::move(name), this);
    child.transform().SetLocalPosition(localPosition);
    return child;
}

SceneObject& SceneObject::Clone(SceneObject* parent) const {
    // Otherwise the copy would be among the children that are being copied, and the walk would run
    // into its own result.
    if (parent && parent->IsInside(*this))
        throw std::invalid_argument("An object cannot be copied into itself.");
    return Build(name_, parent, [this](SceneObject& copy) {
        CopyMap copies;
        CopyInto(copy, copies);
        // The inactive must be included, because the copy is still held by `Build` and so nothing
        // in it is active yet. By now every pair is in the map, so links to later siblings can be
        // followed too.
        for (Component* component : copy.GetComponentsInChildren<Component>(Inactive::Include)) {
            component->OnCopied(copies);
        }
    });
}

void SceneObject::CopyInto(SceneObject& copy, CopyMap& copies) const {
    copy.tag = tag;
    copy.layer = layer;
    copy.activeSelf_ = activeSelf_;
    copy.transform_->SetLocalPosition(transform_->localPosition());
    copy.transform_->SetLocalEulerAngles(transform_->localEulerAngles());
    copy.transform_->SetLocalScale(transform_->localScale());
    copies.Add(*this, copy);
    copies.Add(*transform_, *copy.transform_);

    // Skips the transform, which the copy's constructor has already made and whose values are set
    // above.
    for (const auto& component : std::span(components_).subspan(1)) {
        if (!component->copy_) throw std::logic_error(component->type().name() + " cannot be copied.");
        std::unique_ptr<Component> twin = component->copy_(*component);
        // The copy constructor of `Component` takes over only `enabled_`. Without this line a copy
        // could not be copied in its turn.
        twin->copy_ = component->copy_;
        copies.Add(*component, *twin);
        copy.Attach(std::move(twin), component->type());
    }
    for (const SceneObject* child : children_) child->CopyInto(copy.AddChild(child->name_), copies);
}

void SceneObject::Destroy() {
    // Queued once, however often it is called. Unlike `Component::Destroy`, this disables nothing
    // yet: the object stays active until the queue is worked off.
    if (!std::exchange(doomed_, true)) State<World>().doomedObjects_.push_back(this);
}

// The root's scene counts for the whole tree, so a call on a child keeps its ancestors and their
// other children as well.
void SceneObject::KeepAcrossScenes() { root().scene_.clear(); }

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) RefreshActivity();
}

// The whole subtree is switched before any component hears of it, so that each sees the others as they will
// be.
void SceneObject::RefreshActivity() {
    std::vector<Component*> changed;
    MarkActivity(changed);
    for (Component* component : changed) component->FollowActivity();
}

void SceneObject::MarkActivity(std::vector<Component*>& changed) {
    const bool active = activeSelf_ && !building_ && (!parent_ || parent_->active_);
    // If this object's activity stays the same, so does that of everything below. A child's own
    // switch is left alone: one that was off before its parent went off is still off when the
    // parent returns.
    if (std::exchange(active_, active) == active) return;
    // Objects are added before their children, so parents hear of the change first.
    for (const auto& component : components_) changed.push_back(component.get());
    for (SceneObject* child : children_) child->MarkActivity(changed);
}

SceneObject& SceneObject::root() { return parent_ ? parent_->root() : *this; }

std::vector<SceneObject*>& SceneObject::siblings() const {
    return parent_ ? parent_->children_ : State<World>().roots_;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == parent_) return;
    // A loop of parents would make `root` and `IsInside` recurse without end.
    if (parent && parent->IsInside(*this))
        throw std::invalid_argument("An object cannot be moved into itself.");
    // The pose and the scene must be read while the old parent still applies. An object that is
    // moved out to the top becomes a root and stays in the scene of the root it left.
    const Affine world = transform_->localToWorld();
    scene_ = root().scene_;
    // `siblings` follows `parent_`, so this call yields the old list and the one after the
    // assignment the new.
    std::erase(siblings(), this);
    parent_ = parent;
    siblings().push_back(this);
    if (keep == Keep::WorldPose) transform_->SetWorldPose(world);
    // Needed even if the local values are kept, since the world pose now hangs on another parent.
    transform_->Invalidate();
    RefreshActivity();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        // When the rest of the path fails, the search goes on with the next child of the same
        // name: for A/B with two children A, the second is tried if the first has no B.
        if (SceneObject* found =
                slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::Subtree(Inactive inactive) {
    std::vector<SceneObject*> found;
    Gather(*this, inactive, found);
    return found;
}

void SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    attached.type_ = &type;
    attached.instanceId_ = ++State<World>().lastInstanceId_;
    Registry::Add(type);
    // Runs after the fields are set, because `Awake` may use them, and may wake the component
    // before this call returns.
    if (active_) attached.FollowActivity();
}

void SceneObject::SendMessage(std::string_view method, const Any& argument, Receiver receiver) {
    if (!Deliver(method, argument) && receiver == Receiver::Required) ReportUnanswered(*this, method);
}

void SceneObject::BroadcastMessage(std::string_view method, const Any& argument, Receiver receiver) {
    bool answered = false;
    // The members are collected beforehand, so a handler may move objects about without upsetting
    // the walk. One answer anywhere is enough to keep the error away.
    for (SceneObject* member : Subtree()) answered |= member->Deliver(method, argument);
    if (!answered && receiver == Receiver::Required) ReportUnanswered(*this, method);
}

bool SceneObject::Deliver(std::string_view method, const Any& argument) {
    bool answered = false;
    // A handler may add components, which can move the vector's storage; hence the index. The
    // count is fixed at the start, so newcomers do not get this message. Disabled components do.
    for (size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& component = *components_[i];
        if (const TypeInfo::MethodInfo* found = component.type().FindMethod(method)) {
            // Having the method counts as an answer, whatever becomes of the call.
            answered = true;
            RunLogged([&] { found->call(component, argument); });
        }
    }
    return answered;
}

}  // namespace pinloop
